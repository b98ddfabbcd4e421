#include "model/xml_reader.h"

#include <algorithm>
#include <span>

#include "model/driver_paths.h"
#include "platform/file.h"
#include "records/devmode.h"
#include "support/log.h"
#include "support/log_modules.h"
#include "support/number.h"

namespace zt {
namespace {

constexpr const Log& kLog = kXmlLog;
constexpr size_t kNotFound = std::wstring_view::npos;

// A longer line counts as several.
constexpr size_t kLongestLine = 259;

std::wstring OpeningTag(std::wstring_view name) {
    return L"<" + std::wstring(name) + L">";
}

// Of a name, or of an opening tag with or without its last bracket.
std::wstring ClosingTag(std::wstring_view element) {
    const size_t bracket = element.find(L'<');
    const std::wstring tag = L"</" + std::wstring(bracket == kNotFound ? element : element.substr(bracket + 1));
    return tag.ends_with(L'>') ? tag : tag + L'>';
}

// What follows `opening` in the line. Only the element's own closing tag lets a value hold a "<".
std::wstring ValueIn(std::wstring_view line, std::wstring_view opening, std::wstring_view closing) {
    const size_t position = line.find(opening);
    if (position == kNotFound) return {};
    const std::wstring_view rest = line.substr(position + opening.size());
    return Cut(rest, Contains(rest, closing) ? rest.find(closing) : rest.find(L'<'));
}

// Reads a file's lines once, from the top.
class LineSearch {
public:
    explicit LineSearch(std::span<const std::wstring> lines) : unread_(lines) {}

    // The next line that holds `wanted`; NULL when a line with one of `ends`, or the end of the file, comes first.
    const std::wstring* Next(std::wstring_view wanted, std::initializer_list<std::wstring_view> ends) {
        while (!unread_.empty()) {
            const std::wstring& line = unread_.front();
            unread_ = unread_.subspan(1);
            if (Contains(line, wanted)) return &line;
            if (std::ranges::any_of(ends, [&](std::wstring_view end) { return Contains(line, end); })) break;
        }
        return nullptr;
    }

private:
    std::span<const std::wstring> unread_;
};

XmlValue Missing(XmlStatus status, std::wstring_view what) {
    kLog(L"ReadXML() %s nicht gefunden, Status: %d ", std::wstring(what), status);
    return {status, {}};
}

}  // namespace

std::optional<LONG> XmlValue::Number() const {
    if (!*this) return std::nullopt;
    return LeadingNumber(text);
}

// The files are ISO-8859-1, in which each byte is its character's code.
XmlFile::XmlFile(std::string_view content) : open_(true) {
    std::wstring line;
    for (size_t i = 0; i < content.size(); ++i) {
        if (content.substr(i).starts_with("\r\n")) continue;
        line += static_cast<unsigned char>(content[i]);
        if (content[i] == '\n' || line.size() == kLongestLine || i + 1 == content.size()) {
            lines_.push_back(Cut(line, line.find(L'\0')));
            line.clear();
        }
    }
}

XmlValue XmlFile::ReadXML(std::wstring_view root, std::wstring_view item, std::wstring_view subItem) const {
    if (!open_) return Missing(XmlStatus::NoFile, root);
    const std::wstring rootEnd = ClosingTag(root);
    const std::wstring itemEnd = ClosingTag(item);

    LineSearch search(lines_);
    if (!search.Next(OpeningTag(root), {rootEnd})) return Missing(XmlStatus::NoRoot, root);
    const std::wstring* line = search.Next(item, {rootEnd, itemEnd});
    if (!line) return Missing(XmlStatus::NoItem, item);
    if (subItem.empty()) return {XmlStatus::Found, ValueIn(*line, L">", itemEnd)};

    line = search.Next(subItem, {rootEnd, itemEnd});
    if (!line) return Missing(XmlStatus::NoSubItem, subItem);
    const std::wstring value = ValueIn(*line, OpeningTag(subItem), ClosingTag(subItem));
    // An editor that saves as UTF-8 puts a second byte in front of the sign.
    if (subItem == L"Ident_Sign" && Contains(value, kDefaultIdentSign)) return {XmlStatus::Found, kDefaultIdentSign};
    return {XmlStatus::Found, value};
}

XmlFile OpenXML(const std::wstring& path) {
    // A settings file or description may be read while an editor still holds it open.
    const auto content = ReadWholeFile(path, Sharing::ReadersAndWriters);
    if (content) return XmlFile(*content);
    kLog.Error(L"OpenXML() ERROR %d, %s ", content.error(), path);
    return {};
}

XmlFile OpenXML(HANDLE hPrinter) {
    const std::wstring base = GetDriverPath(hPrinter, DriverPath::DescriptionBase);
    return base.empty() ? XmlFile() : OpenXML(base + L".XML");
}

}  // namespace zt
