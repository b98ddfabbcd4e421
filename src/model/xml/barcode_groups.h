// The XML groups of the barcode page: the command font, the corrections and the two barcode tables.
#pragma once

#include "model/xml/settings_writer.h"
#include "records/barcode_tables.h"
#include "records/devmode.h"

namespace zt {

// Both expect a table that holds its defaults.
void GetBarcodeSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm, BARCODES_1D& table);
void GetBarcode2D_TTFSettingsFromXML(const XmlFile& xml, BARCODES_2D& table);

void WriteBarcodeSettings(SettingsWriter& writer, ZT_DEVMODE dm, std::optional<BARCODES_1D> table, DWORD dwDocFeatures);
void WriteBarcode2DSettings(SettingsWriter& writer, BARCODES_2D table);

}  // namespace zt
