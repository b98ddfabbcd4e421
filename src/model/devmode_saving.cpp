// The saving half of devmode_store.h.

#include "model/devmode_cache.h"
#include "model/devmode_dump.h"
#include "model/devmode_store.h"
#include "model/settings_store.h"
#include "platform/sized_query.h"
#include "platform/spooler.h"
#include "support/field.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;
constexpr DWORD kPrinterDefaultLevel = 8;
constexpr DWORD kUserDefaultLevel = 9;

// Writes printer data, unless that is a server's, and with a name the user's copy. As that copy is the first to be
// read, it decides the outcome wherever there is one: a user need not be allowed to write printer data.
bool Store(const wchar_t* caller, const SaveTarget& target, const std::wstring& printerName, const wchar_t* valueName,
           ByteView value) {
    bool stored = false;
    if (!target.bServer) {
        const DWORD error = WritePrinterData(target.hPrinter, valueName, REG_BINARY, value);
        if (error) kLog(L"%s() %s  ERROR %d ", caller, valueName, error);
        stored = !error;
    }
    if (printerName.empty()) return stored;

    const DWORD error = WriteUserValue(printerName, valueName, value);
    if (error) kLog.Error(L"%s() HCU %s ERROR %d ", caller, valueName, error);
    return !error;
}

// PRINTER_INFO_8 and PRINTER_INFO_9 are alike. Returns the Windows error.
DWORD SetDefaultDevmode(HANDLE hPrinter, DWORD level, DEVMODEW& devmode) {
    PRINTER_INFO_9W info{&devmode};
    return ErrorOf(SetPrinterW(hPrinter, level, reinterpret_cast<BYTE*>(&info), 0));
}

// Our block ends the devmode. Empty when another one stands there.
std::span<BYTE> PrivatePartOf(DEVMODEW& devmode) {
    if (devmode.dmDriverExtra < kDevmodeSize) return {};
    const std::span whole(reinterpret_cast<BYTE*>(&devmode), devmode.dmSize + devmode.dmDriverExtra);
    const std::span<BYTE> part = whole.last(kDevmodeSize);
    return RecordFrom<OEM_DMEXTRAHEADER>(part).dwSignature == kDevmodeSignature ? part : std::span<BYTE>();
}

}  // namespace

bool SaveDevmodeSettings(const std::wstring& printerName, HANDLE hPrinter, ZT_DEVMODE& dm, UserForm userForm) {
    PrepareDevmodeForSaving(dm);
    std::wstring name = printerName;
    if (name.empty()) {
        kLog(L"SaveDevmodeSettings() szRegKey fehlt ");
        kLog(L"SaveDevmodeSettings() pName = NULL ");
        name = GetHighPrinterHandle(hPrinter).name;
    }
    const SaveTarget target = OpenForSaving(name, hPrinter);
    if (!target.hPrinter) {
        kLog.Error(L"SaveDevmodeSettings() hPrinter ERROR %d ", ERROR_INVALID_PARAMETER);
        return false;
    }
    const auto store = [&](const wchar_t* valueName, ByteView value) {
        return Store(L"SaveDevmodeSettings", target, printerName, valueName, value);
    };

    const DevmodeFtkn ftkn = DevmodeFtknOf(dm);
    bool saved = store(REG_KEY_DEVMODE_FTKN, BytesOf(ftkn));
    if (!printerName.empty()) {
        const DWORD error = StampUserKey(target.hPrinter, printerName, EmptyVersion::Skip);
        if (error) kLog.Error(L"SaveDevmodeSettings() HCU ERROR %d ", error);
        saved &= !error;
    }
    if (userForm == UserForm::Store && ftkn.EnableUserForm) {
        saved &= SetBufferToRegistry(name, REG_KEY_ENABLE_USER_FORM, target.hPrinter, BytesOf(ftkn.EnableUserForm));
    }
    saved &= store(REG_KEY_PRIVATE_DEVMODE, BytesOf(dm));
    InvalidateDevmodeCache();
    return saved;
}

bool SaveUserDevmodeSettings(HANDLE hPrinter, DEVMODEW& publicDm, const ZT_DEVMODE& dm) {
    const bool applicationDecides = dm.wPrioritaet == kSizeByApplication || dm.wPrioritaet > kSizeOnlyByApplication;
    const bool userSize = LOWORD(dm.ShortDevmode.dmPaperSize) == DMPAPER_USER;
    SetFlag(publicDm.dmFields, DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH,
            userSize || !applicationDecides);

    if (const DWORD error = SetDefaultDevmode(hPrinter, kPrinterDefaultLevel, publicDm)) {
        kLog(L"SaveUserDevmodeSettings() SetPrinter 8 (Admin) ERROR: %d ", error);
    }
    const DWORD error = SetDefaultDevmode(hPrinter, kUserDefaultLevel, publicDm);
    if (error) kLog(L"SaveUserDevmodeSettings() SetPrinter 9 (aktueller User) ERROR: %d ", error);
    InvalidateDevmodeCache();

    DebugDevmode(L"SaveUserDevmodeSettings", publicDm);
    Dump(dm);
    return !error;
}

bool RenewPrinterDefault(HANDLE hPrinter, const ZT_DEVMODE& dm) {
    const auto info = GetPrinterInfo8(hPrinter);
    if (!info) {
        kLog.Error(L"RenewPrinterDefault() GetPrinter 8 ERROR %d ", info.error());
        return false;
    }
    if (!(*info)->pDevMode) return true;
    DEVMODEW& publicDm = *(*info)->pDevMode;
    const std::span<BYTE> privatePart = PrivatePartOf(publicDm);
    if (privatePart.empty()) return true;

    std::ranges::copy(BytesOf(dm), privatePart.begin());
    SetPublicPaper(publicDm, dm.ShortDevmode);
    publicDm.dmFields &= ~DM_FORMNAME;  // the name is still the earlier form's
    // A user-defined form is nothing but its size.
    SetFlag(publicDm.dmFields, DM_PAPERLENGTH | DM_PAPERWIDTH, publicDm.dmPaperSize == DMPAPER_USER);
    if (const short orientation = dm.ShortDevmode.dmOrientation;
        orientation == DMORIENT_PORTRAIT || orientation == DMORIENT_LANDSCAPE) {
        publicDm.dmOrientation = orientation;
    }
    const DWORD error = SetDefaultDevmode(hPrinter, kPrinterDefaultLevel, publicDm);
    if (error) kLog.Error(L"RenewPrinterDefault() SetPrinter 8 ERROR %d ", error);
    return !error;
}

void SetPublicPaper(DEVMODEW& publicDm, const SHORT_DEVMODE& paper) {
    publicDm.dmPaperSize = static_cast<short>(paper.dmPaperSize);
    publicDm.dmPaperWidth = paper.dmPaperWidth;
    publicDm.dmPaperLength = paper.dmPaperLength;
    publicDm.dmFields = (publicDm.dmFields & ~(DM_PAPERLENGTH | DM_PAPERWIDTH)) | DM_PAPERSIZE;
}

bool SaveBarcodeSettings(const std::wstring& printerName, HANDLE hPrinter, const BarcodeTables& tables) {
    SaveTarget target = OpenForSaving(printerName, hPrinter);
    if (!target.hPrinter && !printerName.empty()) target.hPrinter = hPrinter;
    if (!target.hPrinter) return false;

    const auto store = [&](const wchar_t* valueName, ByteView value) {
        return Store(L"SaveBarcodeSettings", target, printerName, valueName, value);
    };
    const bool saved1D = store(REG_KEY_BARCODES_1D, BytesOf(tables.codes1D));
    return store(REG_KEY_BARCODES_2D, BytesOf(tables.codes2D)) && saved1D;
}

}  // namespace zt
