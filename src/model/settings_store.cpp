/*
 * Reads, writes and removes settings in printer data and under the user's key. Reading prefers the
 * user's copy, so a write to printer data takes effect only if no differing copy hides it, and
 * SetBufferToRegistry reports success by that rule. Removal takes one path for local printers and
 * another for connections, because the keys of connections can lie below a key that bears a local
 * printer's name.
 */
#include "model/settings_store.h"

#include "model/devmode_cache.h"
#include "platform/guard.h"
#include "platform/spooler.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kRegistryLog;
constexpr size_t kLongestValueName = 16383 + 1;  // characters, with the NUL

// A failure is logged and gives an empty handle, which callers take as nothing to delete.
KeyHandle OpenForDeleting(const std::wstring& path) {
    KeyHandle key;
    if (const DWORD error = RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, key.put())) {
        kLog(L"HCURegistryLoeschen(RegOpenKeyEx) ERROR %d %s ", error, path);
        return {};
    }
    return key;
}

// Each deletion moves the remaining values up, so index 0 is read every time; counting upwards
// would skip every second one. A value that cannot be deleted must end the loop, or it would be
// met again forever.
void DeleteValues(HKEY key, const std::wstring& printerName) {
    std::wstring name(kLongestValueName, L'\0');
    for (;;) {
        // The call replaces the size with the length of the name found, so the full capacity has
        // to be set anew for each round.
        DWORD size = name.size();
        if (RegEnumValueW(key, 0, name.data(), &size, nullptr, nullptr, nullptr, nullptr)) return;
        if (const DWORD error = RegDeleteValueW(key, name.c_str())) {
            kLog(L"HCURegistryLoeschen(RegDeleteValue) ERROR %d %s ", error, printerName);
            return;
        }
    }
}

// The key of a local printer holds values alone. Keys below it are those of the connections to a server of the
// printer's name (\\srv\Lbl below srv), which are not the printer's to remove; the key itself goes once they are gone.
void DeleteLocalPrinterKey(HKEY base, const std::wstring& printerName) {
    if (const KeyHandle key = OpenForDeleting(UserKeyOf(printerName))) DeleteValues(key.get(), printerName);
    // RegDeleteKeyW refuses a key that has subkeys. This is what keeps the connections below it,
    // and the key then stays behind without values.
    const DWORD error = RegDeleteKeyW(base, printerName.c_str());
    kLog(L"HCURegistryLoeschen(RegDeleteKey) %d %s ", error, printerName);
}

// The name is \\server\printer, or \\provider|server\printer. Its key lies below the server's; the key of a local
// printer of the same short name is that printer's own.
void DeleteConnectionKeys(const std::wstring& printerName) {
    const std::wstring printer = AfterLast(printerName, L'\\');
    // An empty subkey name stands for the key itself, with every printer's settings in it.
    if (printer.empty()) return;

    const std::wstring front = BeforeLast(printerName, L'\\');
    // For \\srv\Lbl the front is \\srv and the server is what follows the last backslash, srv. For
    // \\prov|srv\Lbl the front is \\prov|srv, and the part after the bar gives srv as well.
    const std::wstring serverPath = UserKeyOf(AfterLast(front, Contains(front, L"|") ? L'|' : L'\\'));
    const KeyHandle server = OpenForDeleting(serverPath);
    if (!server) return;
    if (const DWORD error = RegDeleteKeyW(server.get(), printer.c_str())) {
        kLog(L"HCURegistryLoeschen(RegDeleteKey) Z. 628 ERROR %d, Key: %s, Subkey: %s ", error, serverPath, printer);
    }
}

// The values are named after the full printer name, backslashes included, unlike the user's key. A
// value that does not exist is merely logged.
void DeletePerUserDevmode(const wchar_t* path, const std::wstring& printerName) {
    const KeyHandle key = OpenForDeleting(path);
    if (!key) return;
    if (const DWORD error = RegDeleteValueW(key.get(), printerName.c_str())) {
        kLog(L"HCURegistryLoeschen(RegDeleteValue) ERROR %d %s ", error, path);
    }
}

// A copy with the same bytes hides nothing, since a reader gets the same result from either place.
bool IsHiddenByUsersCopy(const std::wstring& printerName, const wchar_t* valueName, ByteView value) {
    const auto copy = ReadUserValue(printerName, valueName);
    return copy && !std::ranges::equal(*copy, value);
}

}  // namespace

DWORD GetRegistryData(HANDLE hPrinter, const wchar_t* valueName) {
    DWORD number = 0;
    // The number lives outside the call and starts at 0, which stands unless a fitting value is
    // read. Shorter values are accepted; one of 5 bytes is logged as ERROR_MORE_DATA and gives 0.
    RunsWithoutFault([&] {
        const auto value = ReadPrinterData(hPrinter, valueName);
        if (value && value->size() <= sizeof number) {
            number = RecordFrom<DWORD>(*value);
            return;
        }
        kLog(L"GetRegistryData(ERROR) %s, dwWert: %d, cbNeeded: %d ", valueName, number, value ? value->size() : 0);
        kLog(L"GetRegistryData(failed) %d ", value ? ERROR_MORE_DATA : value.error());
    });
    return number;
}

std::optional<Bytes> GetRegistryBuffer_New(const std::wstring& printerName, const wchar_t* valueName, HANDLE hPrinter) {
    if (printerName.empty()) {
        kLog(L"GetRegistryBuffer_New() kein szRegKey %s vorhanden ", valueName);
    } else {
        kLog(L"GetRegistryBuffer_New() Wert aus  HCU %s auslesen ", UserKeyOf(printerName));
    }

    auto value = ReadUserValue(printerName, valueName);
    if (value) {
        kLog(L"GetRegistryBuffer_New() %s aus HCU ausgelesen ", valueName);
    } else {
        kLog(L"GetRegistryBuffer_New() dwRetVal: %d", value.error());
        value = ReadPrinterData(hPrinter, valueName);
        if (value) kLog(L"GetRegistryBuffer_New() %s aus HLM ausgelesen, cbNeeded: %d ", valueName, value->size());
    }

    // An empty value counts as unreadable, whichever of the two places it came from.
    if (!value || value->empty()) {
        kLog.Error(L"GetRegistryBuffer_New() ERROR szKey %s konnte nicht gelesen werden ", valueName);
        return std::nullopt;
    }
    kLog(L"GetRegistryBuffer_New() Buffer geladen ");
    return value;
}

bool SetBufferToRegistry(const std::wstring& printerName, const wchar_t* valueName, HANDLE hPrinter, ByteView value,
                         bool bServer) {
    bool stored = false;
    if (!printerName.empty()) {
        kLog(L"SetBufferToRegistry() szRegKey: %s, szPrinterName: %s ", UserKeyOf(printerName), printerName);
        const DWORD error = WriteUserValue(printerName, valueName, value);
        if (error) kLog.Error(L"SetBufferToRegistry() HCU ERROR %d ", error);
        stored = !error;
        // With a name, the name alone decides whether this is a connection, and the caller's flag
        // is overridden.
        bServer = IsConnection(printerName);
    }
    if (bServer) return stored;

    const DWORD error = WritePrinterData(hPrinter, valueName, REG_BINARY, value);
    if (error) kLog.Error(L"SetBufferToRegistry() HLM ERROR %d ", error);
    // If the user's write failed but printer data took the value, it counts as stored unless an
    // older, different copy remains: with A under the user's key and B in printer data, readers
    // would still get A. Without a name, printer data alone decides.
    return stored || (!error && !IsHiddenByUsersCopy(printerName, valueName, value));
}

void HCURegistryLoeschen(const std::wstring& printerName) {
    if (printerName.empty()) return;
    if (IsConnection(printerName)) {
        DeleteConnectionKeys(printerName);
    } else if (const KeyHandle base = OpenForDeleting(kUserBaseKey)) {
        DeleteLocalPrinterKey(base.get(), printerName);
    }
    DeletePerUserDevmode(kDevModePerUserKey, printerName);
    DeletePerUserDevmode(kDevModes2Key, printerName);
    // Done after the removals, so that no devmode cached before them outlives the stored one.
    InvalidateDevmodeCache();
    kLog(L"HCURegistryLoeschen() Ende ");
}

}  // namespace zt
