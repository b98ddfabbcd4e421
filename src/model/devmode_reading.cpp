// The reading half of devmode_store.h.

#include "model/devmode_dump.h"
#include "model/devmode_store.h"
#include "model/driver_paths.h"
#include "model/gpd_reader.h"
#include "model/per_user_devmode.h"
#include "model/recognition.h"
#include "model/settings_store.h"
#include "platform/guard.h"
#include "platform/spooler.h"
#include "records/older_devmodes.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;
constexpr WORD kLargestGuillotineOffset = 500;  // tenths of a millimetre

ZT_DEVMODE InCurrentLayout(ByteView stored) {
    const auto dm = RecordFrom<ZT_DEVMODE>(stored);
    if (dm.wDevmodeVersion >= kDevmodeVersion) return dm;
    kLog(L"ReadDevmodeSettings() ältere Version gefunden ");
    return Devmode_Konverter(stored);
}

void CompleteFixedData(HANDLE hPrinter, FIXED_DATA& fixed) {
    const bool resolutionKnown = fixed.wMasterUnit != 0 && fixed.wMasterUnit <= kHighestMasterUnit;
    if (resolutionKnown && fixed.dwHeadWidthByte != 0 && fixed.wPrintHeadWidth != 0) return;

    // A packed field cannot be handed on by reference.
    DWORD dwDocFeatures = fixed.dwDocFeatures;
    GetFixedPrinterSettingsFromGPD(fixed, dwDocFeatures, GetDriverPath(hPrinter, DriverPath::DataFile));
    fixed.dwDocFeatures = dwDocFeatures;
}

bool IsPlausible(const ZT_DEVMODE& dm) {
    const SHORT_DEVMODE& size = dm.ShortDevmode;
    return size.dmPaperWidth != 0 && LOWORD(size.dmPaperSize) != 0 && size.dmPaperLength != 0 &&
           dm.FixedData.wMasterUnit != 0 && dm.FixedData.dwHeadWidthByte != 0 &&
           ValidityOf(dm.szPassword) != Validity::Invalid;
}

Result<ZT_DEVMODE> ReadUsersDevmode(HANDLE hPrinter, size_t storedSize) {
    const auto part = ReadPerUserPrivatePart(GetRealPrinterName(hPrinter), storedSize);
    if (!part) return Failure{part.error()};

    ZT_DEVMODE dm = InCurrentLayout(*part);
    CompleteFixedData(hPrinter, dm.FixedData);
    if (IsPlausible(dm)) return dm;
    kLog(L"ReadDevmodeSettings() HCU enthält falsche Werte ");
    return Failure{ERROR_FILE_NOT_FOUND};
}

void LogWhyNotTheUsers(DWORD error, size_t storedSize) {
    if (error == ERROR_FILE_NOT_FOUND) {
        kLog(L"ReadDevmodeSettings() kein Eintrag in HCU vorhanden ... dwNeeded: %d ", storedSize);
    } else if (error == ERROR_ACCESS_DENIED) {
        kLog(L"ReadDevmodeSettings() Zugriff bei HCU verweigert ... dwNeeded: %d ", storedSize);
    } else {
        kLog(L"ReadDevmodeSettings() ERROR %d ", error);
    }
}

std::optional<ZT_DEVMODE> ReadBestDevmode(HANDLE hPrinter) {
    const auto stored = ReadPrinterData(hPrinter, REG_KEY_PRIVATE_DEVMODE);
    const size_t storedSize = stored ? stored->size() : 0;
    const auto users = ReadUsersDevmode(hPrinter, storedSize);
    if (users) return users;

    LogWhyNotTheUsers(users.error(), storedSize);
    if (!stored) {
        kLog.Error(L"ReadDevmodeSettings() REG_KEY_PRIVATE_DEVMODE ERROR %d ", stored.error());
        return std::nullopt;
    }
    const ZT_DEVMODE dm = InCurrentLayout(*stored);
    if (ValidityOf(dm.szPassword) == Validity::Invalid) kLog(L"ReadDevmodeSettings() szPassword fehlt ");
    return dm;
}

void MoveOlderGuillotineOffset(ZT_DEVMODE& dm) {
    const WORD offset = dm.FixedData.wOlderGuillotineOffset;
    if (offset == 0 || offset > kLargestGuillotineOffset) return;
    dm.cutter_dwGuillotineOffset = offset;
    dm.FixedData.wOlderGuillotineOffset = 0;
}

// Reads values from the user's key while that is of this driver version, and otherwise from printer data.
class GatedReader {
public:
    GatedReader(HANDLE hPrinter, const std::wstring& printerName, const wchar_t* caller)
        : hPrinter_(hPrinter), caller_(caller) {
        if (PassesVersionGate(hPrinter, printerName, VersionGate::StoredInCurrent, kLog, caller)) user_ = printerName;
    }

    // Leaves the record alone when neither place has the value. Returns the Windows error.
    template <class Record>
    DWORD Read(const wchar_t* valueName, Record& record) const {
        auto value = ReadUserValue(user_, valueName);
        if (!value) value = ReadPrinterData(hPrinter_, valueName);
        if (value) {
            record = RecordFrom<Record>(*value);
        } else {
            kLog.Error(L"%s() %s ERROR %d ", caller_, valueName, value.error());
        }
        return value.error();
    }

private:
    HANDLE hPrinter_;
    const wchar_t* caller_;
    std::wstring user_;  // the name of the printer whose user key counts
};

// Earlier drivers stored the devmode alone.
DevmodeFtkn DeriveDevmodeFtkn(HANDLE hPrinter, const std::wstring& printerName) {
    const auto stored = ReadPrinterData(hPrinter, REG_KEY_PRIVATE_DEVMODE);
    if (!stored) {
        kLog.Error(L"ReadDevmodeFtknSettings() REG_KEY_PRIVATE_DEVMODE ERROR %d ", stored.error());
        return {};
    }
    DevmodeFtkn ftkn = DevmodeFtknOf(InCurrentLayout(*stored));
    ftkn.dwDocFeatures = GetDocFeaturesIntern(hPrinter);
    if (printerName.empty()) return ftkn;

    if (const DWORD error = WriteUserValue(printerName, REG_KEY_DEVMODE_FTKN, BytesOf(ftkn))) {
        kLog(L"ReadDevmodeFtknSettings() HCU 'devmodeFktn' ERROR %d ", error);
    }
    return ftkn;
}

}  // namespace

std::optional<ZT_DEVMODE> ReadDevmodeSettings(HANDLE hPrinter) {
    std::optional<ZT_DEVMODE> dm;
    if (!RunsWithoutFault([&] { dm = ReadBestDevmode(hPrinter); })) {
        kLog(L"ReadDevmodeSettings() EXCEPTION, Error: %d ", GetLastError());
    }
    if (!dm) {
        kLog(L"ReadDevmodeSettings() Ende mit Fehler ");
        return std::nullopt;
    }
    MoveOlderGuillotineOffset(*dm);
    Dump(*dm);
    kLog(L"ReadDevmodeSettings() Ende XML_OK ");
    return dm;
}

DevmodeFtkn ReadDevmodeFtknSettings(HANDLE hPrinter, const std::wstring& printerName) {
    DevmodeFtkn ftkn{};
    const DWORD error = GatedReader(hPrinter, printerName, L"ReadDevmodeFtknSettings").Read(REG_KEY_DEVMODE_FTKN, ftkn);
    return error == ERROR_FILE_NOT_FOUND ? DeriveDevmodeFtkn(hPrinter, printerName) : ftkn;
}

bool ReadBarcodeSettings(HANDLE hPrinter, const std::wstring& printerName, BarcodeTables& tables) {
    const GatedReader reader(hPrinter, printerName, L"ReadBarcodeSettings");
    const DWORD error1D = reader.Read(REG_KEY_BARCODES_1D, tables.codes1D);
    const DWORD error2D = reader.Read(REG_KEY_BARCODES_2D, tables.codes2D);
    return !error1D && !error2D;
}

}  // namespace zt
