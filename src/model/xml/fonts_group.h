// The XML group of the fonts page: substitutions, printer variables and font settings.
#pragma once

#include "model/printer_fonts.h"
#include "model/xml/settings_writer.h"
#include "records/devmode.h"

namespace zt {

void GetFontSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm);
void WriteFontSettings(SettingsWriter& writer, ZT_DEVMODE dm, VectorFontLimits vectorFonts);

}  // namespace zt
