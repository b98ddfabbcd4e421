/*
 * Fills, repairs and reads the driver's ZT_DEVMODE block. SetDevmodeDefaults writes the default
 * settings in groups, PrepareDevmodeForSaving stamps the header fields and lifts values that are
 * too small, and DevmodeFtknOf extracts a small summary. TerminateTexts closes the block's text
 * fields, while ValidityOf judges a block by its mark. The document features given with the
 * defaults are kept in the block, where the summary finds them again.
 */
#include "records/devmode.h"

#include "records/model_flags.h"

namespace zt {
namespace {

void SetLabelDefaults(ZT_DEVMODE& dm, bool onlyContinuous) {
    dm.ShortDevmode.dmPaperSize = DMPAPER_USER;
    // DEVMODE measures paper in tenths of a millimetre, so the default label is 100 mm wide and 60
    // mm long.
    dm.ShortDevmode.dmPaperLength = 600;
    dm.ShortDevmode.dmPaperWidth = 1000;
    dm.ShortDevmode.dmOrientation = DMORIENT_PORTRAIT;
    dm.dwAusrichtung = kAlignLeft;
    dm.wSkalierung = 100;
    dm.dwLabelType = onlyContinuous ? kLabelContinuous : kLabelAdhesive;
    // Continuous material has no separate labels and therefore no gap.
    dm.dwGap = onlyContinuous ? 0 : 20;
    dm.dwMaterial = 0;
    dm.wBelegOffset = 5;
    dm.wBelegFontH1 = 10;
    dm.sMultiColNumber = 1;
    dm.dwMultiLabelWidth = 500;
    dm.dwMultiGapWidth = 20;
}

void SetPrintDefaults(ZT_DEVMODE& dm, bool colourPrinter) {
    dm.lXOffset = dm.lYOffset = 0;
    dm.dwContrast = dm.wColorContrast = 100;
    dm.dwSpeed = dm.dwSpeed_Spind_c = 100;
    dm.wSpeicherkarte = 0;
    dm.lTearOffOffset = 120;
    dm.wAbtastPosition = 10;
    dm.KopieProSeite.fill(1);
    dm.szPrintOrder.Set(L"1");

    dm.wDruckmodus = kModePhoto;
    dm.wGrafikFilter = 2;
    dm.wPhotoFilter = 5;
    dm.wEmpfindlichkeit = 128;
    dm.wFarbband = colourPrinter ? kRibbonRed : kRibbonOff;
    dm.wHorizontalCorrGap = 50;
    dm.dwColorTolerance = 90;
    dm.reserved172 = 100;
    dm.reserved176 = 0;
}

void SetFontDefaults(ZT_DEVMODE& dm) {
    dm.wTimeStyle = dm.wDateStyle = dm.wSpecNumStyle = 0;
    dm.bAux1UseDirect = dm.bAux2UseDirect = 0;
    // Going through VariableTexts keeps this in step with TerminateTexts: a text added to that
    // list is both cleared here and terminated there.
    for (VariableText* text : dm.VariableTexts()) {
        text->Set({});
    }
    dm.dwBarcodeEnde = 0;
    dm.wBefehlFusspunkt = dm.wBefehlDrehung = 0;
    dm.wBitmapFontZoom = dm.wBitmapFontZoomY = 1;
    dm.wBitmapFontAbstand = 30;
    dm.sFontZoomX.fill(100);
    dm.sFontZoomY.fill(100);
    dm.wFontErsatzID.fill(100);
}

}  // namespace

// The pointers lead into this object, so they must not outlive it or be used for a copy of it.
std::array<VariableText*, 8> ZT_DEVMODE::VariableTexts() {
    return {&szTimeString, &szDateString, &szNumString,  &szExtNumString,
            &szUserString, &szLinkString, &szAux1String, &szAux2String};
}

void ZT_DEVMODE::TerminateTexts() {
    szPassword.Terminate();
    szPrintOrder.Terminate();
    szIdentSign.Terminate();
    FixedData.szFixed.Terminate();
    szDevice.Terminate();
    for (VariableText* text : VariableTexts()) {
        text->Terminate();
    }
    // The list holds addresses because an initializer list copies its elements; with the arrays
    // themselves, only copies would be terminated.
    for (auto* names :
         {&szOriginalSchriftart, &szInstallierte_Schriftart, &szOriginalSchriftart_2, &szInstallierte_Schriftart_2}) {
        std::ranges::for_each(*names, &FontName::Terminate);
    }
}

// A mark fills its field. Accepting one that starts a character later would let a search find a block two bytes early.
Validity ValidityOf(const StoredText<6>& szPassword) {
    const std::wstring text = szPassword.Get();
    if (text == kCurrentValidityMark) return Validity::Current;
    return text == kEarlierValidityMark ? Validity::Outdated : Validity::Invalid;
}

// Covers only part of the device settings. The cutter and dispenser modes, the photocell level,
// the dispenser offset and the cutter interval are set in SetDevmodeDefaults and stay as they are
// here.
void SetDeviceDefaults(ZT_DEVMODE& dm) {
    dm.cutter_lOffset = 200;
    dm.cutter_dwCutWidth = 1200;
    dm.scanner_dwNoReads = 1;
    dm.scanner_dwFeedLabels = 1;
    dm.applicator_dwDelayAirOff = 500;
    dm.applicator_dwVacuumControl = 1;
    dm.applicator_dwBlowtime = 100;
    dm.applicator_dwWaitPosition = 1;
    dm.applicator_dwCleaningTime = 100;
    dm.applicator_dwPressureControl = 1;
    dm.applicator_dwPressureTime = 50;
}

// Only the fields named here and in the helpers are written; the rest of the block keeps what it
// held before the call. The version and size fields are among these, as PrepareDevmodeForSaving
// sets them.
void SetDevmodeDefaults(ZT_DEVMODE& dm, DWORD dwDocFeatures) {
    dm.dmOEMExtra = kDevmodeHeader;
    dm.dwFlags = BARCODE_DESEGMENT;
    dm.w9999 = kLayoutMark;
    dm.FixedData.dwDocFeatures = dwDocFeatures;
    // The masked bit becomes a bool, so any nonzero result counts as true whatever the position of
    // the bit.
    SetLabelDefaults(dm, dwDocFeatures & DOC_FEATURE_ONLY_CONTINUOUS);
    SetPrintDefaults(dm, dwDocFeatures & DOC_FEATURE_COLORPRINT);
    SetFontDefaults(dm);

    dm.szDevice.Set(kDeviceTag);
    dm.wCutterMode = kCutterModeNotSet;
    dm.wDispenserMode = kDispenserModeNotSet;
    dm.dispenser_dwPhotocellLevel = 25;
    dm.dispenser_dwOffset = 110;
    dm.cutter_dwInterval = 1;
    SetDeviceDefaults(dm);
}

void PrepareDevmodeForSaving(ZT_DEVMODE& dm) {
    dm.dmOEMExtra = kDevmodeHeader;
    dm.wDevmodeVersion = kDevmodeVersion;
    dm.wDevmodeGroesse = kDevmodeSize;
    dm.wDevmodeAngepasst = 0;

    // Checks only a lower limit, so large values pass unchanged. The replacement is separate from
    // the limit because a few fields fall back to their default instead of the smallest allowed
    // value.
    const auto replaceBelow = [](auto& field, WORD least, WORD replacement) {
        if (field < least) field = replacement;
    };
    replaceBelow(dm.sMultiColNumber, 1, 1);
    replaceBelow(dm.dwMultiLabelWidth, 10, 10);
    replaceBelow(dm.dwAnzahlKopien, 1, 1);
    replaceBelow(dm.wBitmapFontAbstand, 1, 1);
    // A gap of 4 becomes 50, while 5 stays. The colour tolerance works alike: 24 becomes 90 and 25
    // stays. Both replacements equal the values in SetPrintDefaults.
    replaceBelow(dm.wHorizontalCorrGap, 5, 50);
    replaceBelow(dm.wAbtastpos, 1, 1);
    replaceBelow(dm.dwColorTolerance, 25, 90);
    replaceBelow(dm.wPWMwertLS, 1, 1);
    replaceBelow(dm.reserved266, 3, 3);
    replaceBelow(dm.cutter_dwInterval, 1, 1);
}

// Copies the values out, so later changes to the block do not reach the result. LOWORD turns the
// signed paper size into an unsigned 16-bit number, and the comparisons with zero reduce the flag
// bits to 0 or 1.
DevmodeFtkn DevmodeFtknOf(const ZT_DEVMODE& dm) {
    return {.wPrioritaet = dm.wPrioritaet,
            .wDruckmodus = dm.wDruckmodus,
            .wFarbband = dm.wFarbband,
            .wForceColor = dm.wForceColor,
            .dwDocFeatures = dm.FixedData.dwDocFeatures,
            .wFormSizeID = LOWORD(dm.ShortDevmode.dmPaperSize),
            .EnableUserForm = (dm.dwFlags & ENABLE_USER_FORM) != 0,
            .wAutoCollateOff = (dm.dwFlags & AUTO_COLLATE_OFF) != 0};
}

}  // namespace zt
