#include "model/etiquor_param.h"

#include "model/settings_store.h"

namespace zt {

bool ChangeEtiquorParam(HANDLE hPrinter, const std::wstring& printerName,
                        const std::function<void(ETIQUOR_PARAM&)>& change) {
    const auto stored = ReadStoredRecord<ETIQUOR_PARAM>(printerName, REG_KEY_EQSTUDIO, hPrinter);
    if (!stored) return true;
    ETIQUOR_PARAM record = *stored;
    change(record);
    return SetBufferToRegistry(printerName, REG_KEY_EQSTUDIO, hPrinter, BytesOf(record)) ||
           std::ranges::equal(BytesOf(record), BytesOf(*stored));
}

void MirrorProtocol(ETIQUOR_PARAM& record, const PRN_INTERFACE& settings) {
    // The characters are stored sign-extended: 0x80 becomes -128.
    const Framing framing = FramingOf(settings);
    record.cStart = framing.start;  // NOLINT(bugprone-signed-char-misuse)
    record.cStop = framing.stop;    // NOLINT(bugprone-signed-char-misuse)
    record.dwCompression = settings.dwCompression;
}

}  // namespace zt
