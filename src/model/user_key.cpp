/*
 * Maps a printer name to the user's own registry key and reads and writes values there. Reads and
 * writes go through UserKeyOf, and both refuse an empty name, because that would lead to the key
 * above all printers. StampUserKey leaves the driver's version and date in the key, and
 * PassesVersionGate later compares the stored version with the current one.
 */
#include "model/user_key.h"

#include "model/versions.h"
#include "platform/registry.h"
#include "records/value_names.h"

namespace zt {
namespace {

DWORD WriteValue(const std::wstring& printerName, const wchar_t* valueName, DWORD type, ByteView value) {
    if (printerName.empty()) return ERROR_INVALID_PRINTER_NAME;
    return WriteRegistryValue(HKEY_CURRENT_USER, UserKeyOf(printerName), valueName, type, value);
}

}  // namespace

// The connection \\srv\Lbl has the key srv\Lbl: the registry knows no empty key names.
std::wstring UserKeyOf(const std::wstring& printerName) {
    // In \\srv\Lbl the first other character is at index 2, which leaves srv\Lbl; Lbl stays whole.
    // If there is none, the search gives npos, which substr would reject with an exception, so the
    // start is limited to the length.
    const size_t start = std::min(printerName.find_first_not_of(L'\\'), printerName.size());
    return kUserBaseKey + (L'\\' + printerName.substr(start));
}

Result<Bytes> ReadUserValue(const std::wstring& printerName, const wchar_t* valueName) {
    // The same error as for a value that does not exist, so that callers need no separate case for
    // a missing name.
    if (printerName.empty()) return Failure{ERROR_FILE_NOT_FOUND};
    return ReadRegistryValue(HKEY_CURRENT_USER, UserKeyOf(printerName), valueName);
}

DWORD WriteUserValue(const std::wstring& printerName, const wchar_t* valueName, ByteView value) {
    return WriteValue(printerName, valueName, REG_BINARY, value);
}

bool PassesVersionGate(HANDLE hPrinter, const std::wstring& printerName, VersionGate gate, const Log& log,
                       const wchar_t* caller) {
    const auto value = ReadUserValue(printerName, REG_KEY_DRIVER_VERSION);
    if (!value) {
        log(L"%s() Versionsinfo nicht vorhanden ", caller);
        return false;
    }
    const std::wstring stored = TextFrom(*value);
    const std::wstring current = CurrentDriverVersion(hPrinter);
    log(L"%s() %s aus Registry |%s| ", caller, REG_KEY_DRIVER_VERSION, stored);
    // Either text may be the longer one. With 1.2 stored and 1.2.3 current, StoredInCurrent passes
    // and the opposite direction does not.
    return gate == VersionGate::StoredInCurrent ? Contains(current, stored) : Contains(stored, current);
}

DWORD StampUserKey(HANDLE hPrinter, const std::wstring& printerName, EmptyVersion emptyVersion) {
    const std::wstring version = CurrentDriverVersion(hPrinter);
    const std::wstring date = GetSetupInformation(hPrinter).date;

    DWORD versionError = ERROR_SUCCESS;
    DWORD dateError = ERROR_SUCCESS;
    // An empty version is written only on request, an empty date not at all. The date is attempted
    // even if the version failed, and the version's error is reported first.
    if (!version.empty() || emptyVersion == EmptyVersion::Write) {
        versionError = WriteValue(printerName, REG_KEY_DRIVER_VERSION, REG_SZ, BytesOfText(version));
    }
    if (!date.empty()) dateError = WriteValue(printerName, REG_KEY_DRIVER_DATE, REG_SZ, BytesOfText(date));
    return versionError ? versionError : dateError;
}

}  // namespace zt
