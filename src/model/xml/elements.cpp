#include "model/xml/elements.h"

namespace zt {

Element::Element(std::wstring name, const Field& number, std::optional<LONG> whenAbsent)
    : Element(
          std::move(name), [number] { return Format(L"%ld", number.Get()); },
          [number, whenAbsent](const XmlValue& value) {
              if (const auto taken = value ? value.Number() : whenAbsent) number.Set(*taken);
          }) {}

Field Bit(DWORD& word, DWORD bit) {
    return {[&word, bit] { return (word & bit) != 0; },
            [&word, bit](LONG value) {
                if (value == 1) word |= bit;
            }};
}

Field Converted(const Field& field, LONG (*convert)(LONG)) {
    return {[field] { return field.Get(); }, [field, convert](LONG value) { field.Set(convert(value)); }};
}

XmlValue LookUp(const XmlFile& xml, const std::wstring& group, const std::wstring& item, const std::wstring& element) {
    if (item.empty()) return xml.ReadXML(group, L"<" + element + L">");
    return xml.ReadXML(group, L"<" + item + L">", element);
}

size_t ReadElements(const XmlFile& xml, const std::wstring& group, const std::wstring& item,
                    std::span<const Element> elements) {
    size_t found = 0;
    for (const Element& element : elements) {
        const XmlValue value = LookUp(xml, group, item, element.name);
        element.set(value);
        if (value) ++found;
    }
    return found;
}

void ReadItem(const XmlFile& xml, const std::wstring& group, const Item& item) {
    const std::span elements(item.elements);
    const bool hasFirst = ReadElements(xml, group, item.name, elements.first(1)) == 1;
    if (hasFirst || item.withoutFirst == WithoutFirst::ReadOn) {
        ReadElements(xml, group, item.name, elements.subspan(1));
    } else if (item.withoutFirst == WithoutFirst::TakeDefaults) {
        for (const Element& element : elements.subspan(1)) {
            element.set({XmlStatus::NoSubItem, {}});
        }
    }
}

void ReadGroup(const XmlFile& xml, const Group& group) {
    for (const Item& item : group.items) {
        ReadItem(xml, group.name, item);
    }
}

}  // namespace zt
