#include "host/language_choice.h"

#include <stdexcept>

#include "platform/registry.h"
#include "platform/spooler.h"
#include "records/printer_records.h"
#include "records/value_names.h"
#include "support/text.h"

namespace host {

void ChooseLanguage(const SamplePrinter& printer, DWORD dwSprache) {
    constexpr DWORD kManual = 1;
    const auto chosen = [&](zt::ByteView stored) {
        auto record = zt::RecordFrom<zt::PRN_INTERFACE>(stored);
        record.dwSprachModus = kManual;
        record.dwSprache = dwSprache;
        return record;
    };
    const wchar_t* name = zt::REG_KEY_PRN_INTERFACE;
    const zt::Bytes shared = zt::ReadPrinterData(printer.handle(), name).value_or(zt::Bytes{});
    DWORD error = zt::WritePrinterData(printer.handle(), name, REG_BINARY, zt::BytesOf(chosen(shared)));
    // The user's own copy, where there is one, is the one that counts.
    if (const auto own = zt::ReadRegistryValue(HKEY_CURRENT_USER, printer.userKey(), name)) {
        error =
            zt::WriteRegistryValue(HKEY_CURRENT_USER, printer.userKey(), name, REG_BINARY, zt::BytesOf(chosen(*own)));
    }
    if (error) throw std::runtime_error(zt::Format("cannot store the language (error %d)", error));
}

}  // namespace host
