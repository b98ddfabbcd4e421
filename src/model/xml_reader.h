// The line-by-line lookup in a model's XML description or a settings file. It is no XML parser: it searches lines for
// tag texts, three levels deep (group, item, sub-item).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32.h"

namespace zt {

enum class XmlStatus { NoFile = 0, Found = 5, NoRoot = 6, NoItem = 7, NoSubItem = 8 };

struct XmlValue {
    XmlStatus status;
    std::wstring text;

    explicit operator bool() const { return status == XmlStatus::Found; }
    std::optional<LONG> Number() const;  // nothing unless found
};

// A file, read once. Without one (it could not be opened) every lookup answers NoFile.
class XmlFile {
public:
    XmlFile() = default;
    explicit XmlFile(std::string_view content);

    bool IsOpen() const { return open_; }
    const std::vector<std::wstring>& Lines() const { return lines_; }

    // ReadXML(L"DeviceOptions", L"<Cutter>", L"Mode"); without a sub-item, the value of the item itself.
    XmlValue ReadXML(std::wstring_view root, std::wstring_view item, std::wstring_view subItem = {}) const;

private:
    bool open_ = false;
    std::vector<std::wstring> lines_;
};

XmlFile OpenXML(const std::wstring& path);

// The description of the printer's model.
XmlFile OpenXML(HANDLE hPrinter);

}  // namespace zt
