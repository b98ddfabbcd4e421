// The XML groups of the print page: parameters, print job, colour and quality.
#pragma once

#include "model/xml/limit_readers.h"
#include "model/xml/settings_writer.h"
#include "records/devmode.h"

namespace zt {

// The print parameters that come without limits: the modes of cutter and dispenser, the cutter's interval, and a
// second scan position.
void GetPrintParamFromXML(const XmlFile& xml, ZT_DEVMODE& dm);

// The values of a print-limits record, print and colour, into the fields of the devmode that keep them.
void CopyPrintParamToDevmode(const PrintParam& values, ZT_DEVMODE& dm);

void GetPrintjobSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm);
void GetColorPrintSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm);
void GetPrintQualitySettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm);

void WritePrintSettings(SettingsWriter& writer, ZT_DEVMODE dm, DWORD dwDocFeatures);

}  // namespace zt
