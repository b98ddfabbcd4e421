// The XML groups of the print page: parameters, print job, colour and quality.
#pragma once

#include "model/xml/settings_writer.h"
#include "records/devmode.h"

namespace zt {

void GetPrintParamFromXML(const XmlFile& xml, ZT_DEVMODE& dm);
void GetPrintjobSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm);
void GetColorPrintSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm);
void GetPrintQualitySettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm);

void WritePrintSettings(SettingsWriter& writer, ZT_DEVMODE dm, DWORD dwDocFeatures);

}  // namespace zt
