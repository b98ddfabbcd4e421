// The XML groups with the printer's own settings: equipment, device settings and data transmission.
#pragma once

#include "model/xml/limit_readers.h"
#include "model/xml/settings_writer.h"

namespace zt {

PrinterOptions GetAusstattungParamFromXML_new(const XmlFile& xml);
PRN_INTERFACE GetDataTransmissionParamFromXML_new(const XmlFile& xml);

void WriteMountedOptions(SettingsWriter& writer, PrinterOptions options);
void WritePrinterParam(SettingsWriter& writer, PrinterParam param);

}  // namespace zt
