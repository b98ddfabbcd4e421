#include "model/per_user_devmode.h"

#include <vector>

#include "model/settings_store.h"
#include "platform/registry.h"
#include "records/devmode.h"
#include "records/older_devmodes.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kDevmodeLog;

// The sizes of the older layouts that a private part is looked for in, the largest first; 2.3.3 is not among them.
constexpr size_t kOlderSizes[] = {kSizeOf260And262, kSizeOf242And252, kSizeOf240And241};

// Where UNIDRV's own block ends in the versions of Windows we know.
constexpr size_t kFirstSearchedOffset = 1001;
constexpr size_t kLastSearchedOffset = 1200;

enum class Search { UsualSizes, Thorough };

// The private part ends the devmode, so each size it may have gives an offset.
std::vector<size_t> CandidateOffsets(size_t total, size_t storedSize, Search search) {
    std::vector<size_t> offsets;
    const auto addSize = [&](size_t size) {
        if (size <= total) offsets.push_back(total - size);
    };
    addSize(storedSize);
    addSize(kDevmodeSize);
    if (search == Search::Thorough) {
        std::ranges::for_each(kOlderSizes, addSize);
        for (size_t offset = kFirstSearchedOffset; offset <= kLastSearchedOffset; ++offset) {
            offsets.push_back(offset);
        }
    }
    return offsets;
}

// The mark has the same place in every layout.
bool HasMarkedBlockAt(ByteView devmode, size_t offset) {
    using Mark = decltype(ZT_DEVMODE::szPassword);
    const size_t mark = offset + offsetof(ZT_DEVMODE, szPassword);
    return mark + sizeof(Mark) <= devmode.size() &&
           ValidityOf(RecordFrom<Mark>(devmode.subspan(mark))) != Validity::Invalid;
}

Result<Bytes> FindPrivatePart(ByteView value, size_t storedSize, Search search) {
    const auto publicDm = RecordFrom<DEVMODEW>(value);
    const size_t total = publicDm.dmSize + publicDm.dmDriverExtra;
    if (total > value.size()) return Failure{ERROR_INVALID_DATA};

    for (const size_t offset : CandidateOffsets(total, storedSize, search)) {
        if (!HasMarkedBlockAt(value, offset)) continue;
        const ByteView part = value.subspan(offset, std::min<size_t>(publicDm.dmDriverExtra, value.size() - offset));
        return Bytes(part.begin(), part.end());
    }
    return Failure{ERROR_INVALID_DATA};
}

}  // namespace

Result<Bytes> ReadPerUserPrivatePart(const std::wstring& printerName, size_t storedSize) {
    if (printerName.empty()) return Failure{ERROR_FILE_NOT_FOUND};
    if (const auto value = ReadRegistryValue(HKEY_CURRENT_USER, kDevModes2Key, printerName); value && !value->empty()) {
        return FindPrivatePart(*value, storedSize, Search::Thorough);
    }
    const auto value = ReadRegistryValue(HKEY_CURRENT_USER, kDevModePerUserKey, printerName);
    if (value) return FindPrivatePart(*value, storedSize, Search::UsualSizes);
    kLog(L"ReadDevmodeSettings() keine HCU vorhanden ");
    return Failure{value.error()};
}

}  // namespace zt
