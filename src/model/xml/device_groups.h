// The XML groups with the settings of the devices: dispenser, cutter, scanner, applicator and print modules.
#pragma once

#include "model/xml/settings_writer.h"
#include "records/devmode.h"
#include "records/printer_records.h"

namespace zt {

// Fills the blocks of the devices that the model can have.
void GetDeviceOptionsFromXML(const XmlFile& xml, ZT_DEVMODE& dm, DWORD dwDeviceOptionsFlags);

// A mode of dispenser or cutter that the print parameters give (GetPrintParamFromXML) holds over the one of the
// device's own item, and the cutter's interval with it.
void PreferPrintParameterModes(ZT_DEVMODE& dm, DWORD dwDeviceOptionsFlags);

void WriteDeviceOptions(SettingsWriter& writer, ZT_DEVMODE dm, const DEVICE_OPTIONS& options);
void WriteCorvexOptions(SettingsWriter& writer, ZT_DEVMODE dm);

}  // namespace zt
