/*
 * Fits the public part of a job's devmode to the settings stored for the printer. MergePaper
 * chooses by the stored priority whether the size comes from the label record or follows what the
 * application asked for, and then resets the scale. MergeColour decides separately whether the job
 * is rendered in colour. Both write their result into `out`, and they do not depend on each
 * other's order.
 */
#include "core/public_devmode_merge.h"

#include "model/form_lookup.h"
#include "records/model_flags.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;
constexpr DWORD kSizeFields = DM_PAPERLENGTH | DM_PAPERWIDTH;
constexpr short kUnscaled = 100;  // percent

// From a public devmode or the private one's short form, which name these alike.
void CopyDimensions(const auto& source, DEVMODEW& out) {
    out.dmOrientation = source.dmOrientation;
    out.dmPaperWidth = source.dmPaperWidth;
    out.dmPaperLength = source.dmPaperLength;
}

// The lookup takes the length before the width.
WORD FormOfSize(HANDLE hPrinter, const DEVMODEW& dm) {
    return GetFormIDfromSizes(hPrinter, dm.dmPaperLength, dm.dmPaperWidth);
}

// For an output that names one of the driver's or the user's forms; nothing when it is to stay.
std::optional<WORD> FormForJob(HANDLE hPrinter, WORD storedForm, const DEVMODEW& in, const DEVMODEW& out) {
    if (in.dmPaperSize < DMPAPER_USER) {
        const bool otherSize = out.dmPaperLength != in.dmPaperLength && out.dmPaperWidth != in.dmPaperWidth;
        return otherSize ? FormOfSize(hPrinter, in) : DMPAPER_USER;
    }
    // Without a positive size there is nothing to look up, and the empty answer makes
    // FollowApplication leave `out` alone.
    if (out.dmPaperLength <= 0 || out.dmPaperWidth <= 0) return std::nullopt;
    return storedForm == DMPAPER_USER ? DMPAPER_USER : FormOfSize(hPrinter, out);
}

// An id equal to DMPAPER_USER takes over the application's measurements, and a higher one is
// replaced by the form found for the job. Lower ids, the system's standard papers, stay untouched.
void FollowApplication(HANDLE hPrinter, WORD storedForm, const DEVMODEW& in, DEVMODEW& out) {
    if (out.dmPaperSize == DMPAPER_USER) {
        CopyDimensions(in, out);
        out.dmFields |= DM_ORIENTATION | DM_PAPERSIZE | kSizeFields;
    } else if (out.dmPaperSize > DMPAPER_USER) {
        if (const auto form = FormForJob(hPrinter, storedForm, in, out)) {
            out.dmPaperSize = *form;
            // Length and width would override the form named by dmPaperSize, so their bits are
            // cleared.
            out.dmFields = (out.dmFields & ~kSizeFields) | DM_PAPERSIZE;
        }
    }
}

}  // namespace

void MergePaper(HANDLE hPrinter, const DevmodeFtkn& stored, SHORT_DEVMODE& label, const DEVMODEW* in, DEVMODEW& out) {
    switch (stored.wPrioritaet) {
        case kSizeByDriver:
            CopyDimensions(label, out);
            out.dmPaperSize = LOWORD(label.dmPaperSize);
            out.dmFields |= DM_PAPERSIZE | kSizeFields | DM_SCALE;
            break;
        case kSizeOnlyByDriver:
            // Has to run before the next line, because it may write the form's id into `label`.
            GetFormIDfromSizes(hPrinter, label);
            out.dmPaperSize = LOWORD(label.dmPaperSize);
            out.dmFields |= DM_PAPERSIZE | DM_SCALE;
            break;
        default:
            if (in) FollowApplication(hPrinter, stored.wFormSizeID, *in, out);
    }
    out.dmScale = kUnscaled;
    kLog(L"hrOEMDevMode(OEMDM_MERGE) dmPaperSize: %d, dmPaperWidth: %d, dmPaperLength: %d, dmFields: 0x%x ",
         out.dmPaperSize, out.dmPaperWidth, out.dmPaperLength, out.dmFields);
}

// Graphics and photos are dithered by the driver, which needs them in colour even on a printer that has none.
void MergeColour(const DevmodeFtkn& stored, DEVMODEW& out) {
    // A printer without colour gets DMCOLOR_COLOR for a dithered mode and DMCOLOR_MONOCHROME for
    // the standard one. A colour printer in standard mode with its ribbon off is monochrome too.
    // Otherwise the application's choice stands unless wForceColor is 1.
    const bool dithered = stored.wDruckmodus != kModeStandard;
    const bool colourPrinter = stored.dwDocFeatures & DOC_FEATURE_COLORPRINT;
    if (!colourPrinter || (!dithered && stored.wFarbband == kRibbonOff)) {
        out.dmColor = dithered ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    } else if (stored.wForceColor == 1) {
        out.dmColor = DMCOLOR_COLOR;
        kLog(L"hrOEMDevMode(OEMDM_MERGE) DMCOLOR_COLOR 2 dmColor: %d ", out.dmColor);
    }
}

}  // namespace zt
