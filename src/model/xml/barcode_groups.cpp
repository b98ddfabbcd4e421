#include "model/xml/barcode_groups.h"

#include "records/model_flags.h"

namespace zt {
namespace {

constexpr WORD kDefaultModuleWidth = 3;

LONG LowWord(LONG value) {
    return LOWORD(value);
}

// Files may give the mask pattern -1 in its 16-bit form, 65535.
LONG MaskPattern(LONG value) {
    return LOWORD(value) == MAXWORD ? -1 : LOWORD(value);
}

Item CommandFont(ZT_DEVMODE& dm) {
    const Elements elements{
        {L"Fusspunkt", dm.wBefehlFusspunkt},
        {L"Drehung", dm.wBefehlDrehung},
        {L"Ende_CRLF", Bit(dm.dwBarcodeEnde, BEFEHL_ENDE_CRLF)},
        {L"Ende_FNC1", Bit(dm.dwBarcodeEnde, BEFEHL_ENDE_FNC1)},
        {L"Endekennung", Bit(dm.dwBarcodeEnde, BEFEHL_ENDEKENNUNG)},
    };
    return {L"ZTPL_Barcodes", elements, WithoutFirst::Skip};
}

Item Corrections(ZT_DEVMODE& dm) {
    const Elements elements{
        {L"Format", Bit(dm.dwFlags, BARCODE_AUTOCORR)},     {L"Desegment", Bit(dm.dwFlags, BARCODE_DESEGMENT)},
        {L"EndAttach", Bit(dm.dwFlags, BARCODE_FNC1_ENDE)}, {L"EndChar_CRLF", Bit(dm.dwFlags, BARCODE_ENDE_CRLF)},
        {L"SplitKorr", Bit(dm.dwFlags, BARCODE_SPLITKORR)},
    };
    return {L"BarcodeCorrection", elements, WithoutFirst::Skip};
}

// An entry with a bar ratio counts as described when the file has any one of its first elements.
constexpr size_t kKeyElements = 4;

Item ItemOf(const wchar_t* name, BARCODE_1D_ENTRY& entry) {
    const Elements elements{
        {L"AutoModus", entry.bAutoModus},     {L"Drehung", entry.wDrehung},     {L"Hoehe", entry.wHoehe},
        {L"V1Dick", entry.wV1Dick},           {L"V2Duenn", entry.wV2Duenn},     {L"Pruefziffer", entry.wPruefziffer},
        {L"Klarschrift", entry.wKlarschrift}, {L"Fusspunkt", entry.wFusspunkt}, {L"Zoom", entry.wZoom},
    };
    return {name, elements};
}

template <class Entry>
Item Symbol1D(const wchar_t* name, Entry& entry, const Element& width) {
    const Elements elements{
        {L"AutoModus", Converted(entry.bAutoModus, LowWord)},
        {L"Drehung", entry.wDrehung},
        {L"Hoehe", entry.wHoehe},
        {L"Pruefziffer", entry.wPruefziffer},
        {L"Klarschrift", entry.wKlarschrift},
        {L"Fusspunkt", entry.wFusspunkt},
        width,
    };
    return {name, elements, WithoutFirst::TakeDefaults};
}

Item ItemOf(const wchar_t* name, BARCODE_EAN_ENTRY& entry) {
    return Symbol1D(name, entry, {L"SCZahl", entry.wSCZahl});
}

Item ItemOf(const wchar_t* name, BARCODE_128_ENTRY& entry) {
    return Symbol1D(name, entry, {L"Modulbreite", entry.wModulbreite, kDefaultModuleWidth});
}

// The PZN8 entries have no items.
std::vector<Item> Items1D(BARCODES_1D& table) {
    return {
        ItemOf(L"Code39_21", table.barCode39_21),
        ItemOf(L"Code39_52", table.barCode39_52),
        ItemOf(L"Code39_31", table.barCode39_31),
        ItemOf(L"Code39_21Ex", table.barCode39_21Ex),
        ItemOf(L"Code39_52Ex", table.barCode39_52Ex),
        ItemOf(L"Code39_31Ex", table.barCode39_31Ex),
        ItemOf(L"PZN_21", table.barPZN_21),
        ItemOf(L"PZN_52", table.barPZN_52),
        ItemOf(L"PZN_31", table.barPZN_31),
        ItemOf(L"Code25I_21", table.barCode25I_21),
        ItemOf(L"Code25I_52", table.barCode25I_52),
        ItemOf(L"Code25I_31", table.barCode25I_31),
        ItemOf(L"EAN8", table.barEAN8),
        ItemOf(L"EAN13", table.barEAN13),
        ItemOf(L"EAN_ADDON", table.barEAN_ADDON),
        ItemOf(L"UPCA", table.barUPCA),
        ItemOf(L"UPCE", table.barUPCE),
        ItemOf(L"Code128", table.barCode128),
        ItemOf(L"EAN128", table.barEAN128),
        ItemOf(L"Code93", table.barCode93),
        ItemOf(L"Codabar", table.barCodabar),
        ItemOf(L"Code128A", table.barCode128A),
        ItemOf(L"Code128B", table.barCode128B),
        ItemOf(L"Identcode", table.barIdentcode),
        ItemOf(L"Leitcode", table.barLeitcode),
        ItemOf(L"Pharmacode", table.barPharmacode),
        ItemOf(L"USPS_Postnet", table.barUSPS_Postnet),
        ItemOf(L"USPS_IM", table.barUSPS_IM),
    };
}

// Returns how many of the key elements were found.
size_t ReadRatioEntry(const XmlFile& xml, const Item& item) {
    const std::span elements(item.elements);
    const size_t found = ReadElements(xml, kBarcodeGroup, item.name, elements.first(kKeyElements));
    if (found > 0) ReadElements(xml, kBarcodeGroup, item.name, elements.subspan(kKeyElements));
    return found;
}

void Read1DTable(const XmlFile& xml, BARCODES_1D& table) {
    const std::vector<Item> items = Items1D(table);
    if (ReadRatioEntry(xml, items.front()) < kKeyElements / 2) {
        kXmlLog(L"GetBarcodeSettingsFromXML() ERROR - keine Einträge vorhanden ");
        for (auto* entry : {&table.barCode128, &table.barCode93, &table.barLeitcode, &table.barIdentcode,
                            &table.barCode128A, &table.barCode128B, &table.barPharmacode}) {
            entry->wModulbreite = kDefaultModuleWidth;
        }
        return;
    }
    for (const Item& item : std::span(items).subspan(1)) {
        const bool hasRatio = item.withoutFirst == WithoutFirst::ReadOn;
        if (hasRatio) {
            ReadRatioEntry(xml, item);
        } else {
            ReadItem(xml, kBarcodeGroup, item);
        }
    }
}

template <class Entry>
Item Symbol2D(const wchar_t* name, Entry& entry, const Elements& own, WithoutFirst withoutFirst = WithoutFirst::Skip) {
    Elements elements{{L"AutoModus", entry.bAutoModus}, {L"Drehung", entry.wDrehung}, {L"Fusspunkt", entry.wFusspunkt}};
    elements.insert(elements.end(), own.begin(), own.end());
    return {name, elements, withoutFirst};
}

Item ItemOf(const wchar_t* name, BARCODE_CODABLOCK_ENTRY& entry) {
    const Elements own{
        {L"Hoehe", entry.wHoehe, 50},           {L"Mode", entry.wMode},     {L"Modulgroesse", entry.wModulgroesse, 3},
        {L"ZeichenZeile", entry.wZeichenZeile}, {L"Zeilen", entry.wZeilen},
    };
    return Symbol2D(name, entry, own, WithoutFirst::TakeDefaults);
}

Item ItemOf(const wchar_t* name, BARCODE_DATAMATRIX_ENTRY& entry, const wchar_t* sizeName) {
    const Elements own{
        {L"ECC", entry.wECC},
        {L"FormatID", entry.wFormatID},
        {sizeName, entry.wGroesse, 7},
        {L"VBreiteHoehe", entry.wVBreiteHoehe},
    };
    return Symbol2D(name, entry, own, WithoutFirst::TakeDefaults);
}

Item ItemOf(const wchar_t* name, BARCODE_DATABAR_ENTRY& entry) {
    const Elements own{
        {L"Modulbreite", entry.wModulbreite}, {L"SegmenteZeile", entry.wSegmenteZeile}, {L"SepHoehe", entry.wSepHoehe},
        {L"SymbolTyp", entry.wSymbolTyp},     {L"Klarschrift", entry.wKlarschrift},
    };
    return Symbol2D(name, entry, own);
}

Item ItemOf(const wchar_t* name, BARCODE_ITF_ENTRY& entry) {
    const Elements own{
        {L"Balken", entry.wBalken},
        {L"BalkenBreite", entry.wBalkenBreite},
        {L"Hoehe", entry.wHoehe, 100},
        {L"Klarschrift", entry.wKlarschrift},
        {L"Pruefziffer", entry.wPruefziffer},
        {L"Ruhezone", entry.wRuhezone},
        {L"Zoom", entry.wZoom},
    };
    return Symbol2D(name, entry, own);
}

Item ItemOf(const wchar_t* name, BARCODE_MAXICODE_ENTRY& entry) {
    const Elements own{
        {L"AnzahlSymbol", entry.wAnzahlSymbol},
        {L"Mode", entry.wMode},
        {L"NummerSymbol", entry.wNummerSymbol},
    };
    return Symbol2D(name, entry, own);
}

Item ItemOf(const wchar_t* name, BARCODE_PDF417_ENTRY& entry) {
    const Elements own{
        {L"ECL", entry.wECL},           {L"Groesse", entry.wGroesse},
        {L"Stil", entry.wStil},         {L"VBreiteHoehe", entry.wVBreiteHoehe},
        {L"MaxHoehe", entry.wMaxHoehe},
    };
    return Symbol2D(name, entry, own);
}

Item ItemOf(const wchar_t* name, BARCODE_QRCODE_ENTRY& entry) {
    const Elements own{
        {L"Charset", entry.wCharset, 2},
        {L"Fehlerkorr", entry.wFehlerkorr},
        {L"Masking", Converted(entry.dwMasking, MaskPattern)},
        {L"CodeModel", entry.wCodeModel},
        {L"Zeilenbreite", entry.wZeilenbreite, 7},
    };
    return Symbol2D(name, entry, own, WithoutFirst::TakeDefaults);
}

Item ItemOf(const wchar_t* name, BARCODE_AZTEC_ENTRY& entry) {
    const Elements own{
        {L"Symbolgroesse", entry.wSymbolgroesse},
        {L"Format", entry.wFormat},
        {L"ErrorC", Converted(entry.dwErrorC, LowWord)},
        {L"Mode", entry.wMode},
    };
    return Symbol2D(name, entry, own);
}

Group Barcode2D(BARCODES_2D& table) {
    const std::vector<Item> items{
        ItemOf(L"CodablockF", table.barCodablockF),
        ItemOf(L"DataMatrix", table.barDataMatrix, L"Groesse"),
        ItemOf(L"GS1_Databar", table.barGS1_Databar),
        ItemOf(L"ITF21", table.barITF21),
        ItemOf(L"ITF31", table.barITF31),
        ItemOf(L"ITF52", table.barITF52),
        ItemOf(L"Maxicode", table.barMaxicode),
        ItemOf(L"PDF417", table.barPDF417),
        ItemOf(L"QRCode", table.barQRCode),
        ItemOf(L"GS1_DataMatrix", table.barGS1_DataMatrix, L"Symbolgroesse"),
        ItemOf(L"Aztec", table.barAztec),
    };
    return {kBarcode2DGroup, items};
}

}  // namespace

void GetBarcodeSettingsFromXML(const XmlFile& xml, ZT_DEVMODE& dm, BARCODES_1D& table) {
    ReadGroup(xml, {kBarcodeGroup, {CommandFont(dm), Corrections(dm)}});
    Read1DTable(xml, table);
}

void GetBarcode2D_TTFSettingsFromXML(const XmlFile& xml, BARCODES_2D& table) {
    ReadGroup(xml, Barcode2D(table));
}

void WriteBarcodeSettings(SettingsWriter& writer, ZT_DEVMODE dm, std::optional<BARCODES_1D> table,
                          DWORD dwDocFeatures) {
    writer.DialogComment(L"Barcodes");
    writer.OpenGroup(kBarcodeGroup);
    if (!(dwDocFeatures & DOC_FEATURE_NO_ZTPL)) {
        writer.DialogComment(L"ZTPL Barcodes");
        writer.Write(CommandFont(dm));
        writer.DialogComment(L"Barcodes Korrektur");
        writer.Write(Corrections(dm));
    }
    if (table) {
        for (const Item& item : Items1D(*table)) {
            writer.Write(item);
        }
    }
    writer.CloseGroup();
}

void WriteBarcode2DSettings(SettingsWriter& writer, BARCODES_2D table) {
    writer.DialogComment(L"2D-Barcodes TTF");
    writer.Write(Barcode2D(table));
}

}  // namespace zt
