// The XML groups that describe the label: layout and size, material and lanes.
#pragma once

#include "model/xml/settings_writer.h"
#include "records/devmode.h"

namespace zt {

void GetLayoutSizeFromXML(const XmlFile& xml, ZT_DEVMODE& dm);

// Returns the names of the materials, each followed by a NUL; empty when the file has no list worth storing.
std::wstring GetMaterialMulticolFromXML(const XmlFile& xml, ZT_DEVMODE& dm, DWORD dwDeviceOptionsFlags);

void WriteLayoutSize(SettingsWriter& writer, ZT_DEVMODE dm, DWORD dwDocFeatures);
void WriteMaterialMulticol(SettingsWriter& writer, ZT_DEVMODE dm, std::wstring_view materialNames);

}  // namespace zt
