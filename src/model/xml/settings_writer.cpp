#include "model/xml/settings_writer.h"

#include <algorithm>

namespace zt {
namespace {

// The format has an extra CR before the line end of most closing tags. These are the items without it.
bool ClosesPlainly(const std::wstring& group, const std::wstring& item) {
    constexpr std::wstring_view kItems[] = {L"BarcodeCorrection", L"FontDlg",  L"KopieProSeite", L"Multicol",
                                            L"Parameter",         L"Shiftopt", L"Size",          L"SupportedTTF"};
    return group == kPrintParameterGroup || std::ranges::count(kItems, item) != 0;
}

// The order of the lines of `elements`, whose values are `texts`. A lookup takes the first line that holds the name it
// looks for, so a line that holds another element's name, in its own name or in its value, comes after that element's
// line, and that line likewise after those of the names it holds. Otherwise the lines keep the elements' order.
std::vector<size_t> LineOrder(std::span<const Element> elements, std::span<const std::wstring> texts) {
    const auto holdsName = [&](size_t line, size_t of) {
        return Contains(elements[line].name, elements[of].name) || Contains(texts[line], elements[of].name);
    };
    std::vector<size_t> order;
    std::vector<bool> placed(elements.size());
    // A line counts as placed before the lines that must precede it are placed, so that lines that hold each other's
    // names cannot loop: the one reached first then follows the others.
    const std::function<void(size_t)> place = [&](size_t line) {
        if (placed[line]) return;
        placed[line] = true;
        for (size_t other = 0; other < elements.size(); ++other) {
            if (holdsName(line, other)) place(other);
        }
        order.push_back(line);
    };
    for (size_t line = 0; line < elements.size(); ++line) {
        place(line);
    }
    return order;
}

}  // namespace

SettingsWriter::SettingsWriter()
    : text_(Format(L"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                   L"<%s xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n",
                   kRootElement)) {}

void SettingsWriter::Line(Level level, const std::wstring& text) {
    text_ += std::wstring(level, L'\t') + text + L'\n';
}

void SettingsWriter::Comment(const std::wstring& text) {
    Line(kGroup, L"<!-- " + text + L" -->");
}

void SettingsWriter::BlankLine() {
    text_ += L'\n';
}

void SettingsWriter::OpenGroup(const std::wstring& name) {
    group_ = name;
    Line(kGroup, L"<" + name + L">");
}

void SettingsWriter::CloseGroup() {
    Line(kGroup, L"</" + group_ + L">\r");
    if (group_ != kFeaturesGroup) BlankLine();
}

void SettingsWriter::OpenItem(const std::wstring& name, const std::wstring& comment) {
    item_ = name;
    Line(kItem, L"<" + name + L">" + (comment.empty() ? L"" : L"\t\t\t<!-- " + comment + L" -->"));
}

void SettingsWriter::CloseItem() {
    Line(kItem, L"</" + item_ + (ClosesPlainly(group_, item_) ? L">" : L">\r"));
}

void SettingsWriter::Value(Level level, const std::wstring& name, const std::wstring& text) {
    Line(level, L"<" + name + L">" + text + L"</" + name + L">");
}

void SettingsWriter::Value(Level level, const std::wstring& name, LONG number) {
    Value(level, name, Format(L"%ld", number));
}

void SettingsWriter::Values(Level level, std::span<const Element> elements) {
    WriteInLineOrder(level, elements, {});
}

void SettingsWriter::Blocks(Level level, std::span<const Elements> blocks) {
    Elements elements;
    std::vector<size_t> blockEnds;
    for (const Elements& block : blocks) {
        elements.insert(elements.end(), block.begin(), block.end());
        blockEnds.push_back(elements.size() - 1);
    }
    WriteInLineOrder(level, elements, blockEnds);
}

void SettingsWriter::WriteInLineOrder(Level level, std::span<const Element> elements,
                                      std::span<const size_t> blockEnds) {
    std::vector<std::wstring> texts;
    for (const Element& element : elements) {
        texts.push_back(element.get());
    }
    for (const size_t index : LineOrder(elements, texts)) {
        Value(level, elements[index].name, texts[index]);
        if (std::ranges::count(blockEnds, index) != 0) BlankLine();
    }
}

void SettingsWriter::Write(const Item& item, const std::wstring& comment) {
    if (item.name.empty()) return Values(kItem, item.elements);
    OpenItem(item.name, comment);
    Values(kSubItem, item.elements);
    CloseItem();
}

void SettingsWriter::Write(const Group& group) {
    OpenGroup(group.name);
    for (const Item& item : group.items) {
        Write(item);
    }
    CloseGroup();
}

std::string SettingsWriter::Content() const {
    constexpr wchar_t kLastOfLatin1 = 0xFF;
    std::string content;
    for (const wchar_t character : text_ + Format(L"\r\n</%s>\n", kRootElement)) {
        if (character == L'\n') content += '\r';
        content += character <= kLastOfLatin1 ? static_cast<char>(character) : '?';
    }
    return content;
}

}  // namespace zt
