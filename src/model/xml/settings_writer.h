// The text of a settings file, built up line by line.
#pragma once

#include <string>

#include "model/xml/elements.h"

namespace zt {

class SettingsWriter {
public:
    // How many tabs stand before a line.
    enum Level : size_t { kGroup = 1, kItem, kSubItem };

    SettingsWriter();

    void Comment(const std::wstring& text);
    void BlankLine();

    // Says on which page of the sheets the settings that follow are made.
    void DialogComment(const std::wstring& page) { Comment(L"Dialog: " + page); }

    void OpenGroup(const std::wstring& name);
    void CloseGroup();
    void OpenItem(const std::wstring& name, const std::wstring& comment = {});
    void CloseItem();

    void Value(Level level, const std::wstring& name, const std::wstring& text);
    void Value(Level level, const std::wstring& name, LONG number);

    // In their order, except that an element moves before a text that holds its name (the path C:\Language\a.txt):
    // the lookup takes the first line with the name.
    void Values(Level level, std::span<const Element> elements);

    // The values of several blocks in one such order, each block's last line followed by an empty one.
    void Blocks(Level level, std::span<const Elements> blocks);

    void Write(const Item& item, const std::wstring& comment = {});
    void Write(const Group& group);

    // The bytes of the whole file, in ISO-8859-1; a character beyond it becomes "?".
    std::string Content() const;

private:
    void Line(Level level, const std::wstring& text);
    void WriteInLineOrder(Level level, std::span<const Element> elements, std::span<const size_t> blockEnds);

    std::wstring text_;
    std::wstring group_;
    std::wstring item_;
};

}  // namespace zt
