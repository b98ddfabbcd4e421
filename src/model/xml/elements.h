// The rows that tie a setting to its element in an XML file. One row serves both reading and writing.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/xml_reader.h"
#include "records/stored_text.h"
#include "support/field.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {

struct Element {
    using Getter = std::function<std::wstring()>;
    using Setter = std::function<void(const XmlValue&)>;  // also called when the element is absent

    // Without a default, an absent element leaves its setting as it is.
    Element(std::wstring name, const Field& number, std::optional<LONG> whenAbsent = {});

    template <size_t Size>
    Element(std::wstring name, StoredText<Size>& text, size_t longest = Size - 1)
        : Element(
              std::move(name), [&text] { return text.Get(); },
              [&text, longest](const XmlValue& value) {
                  if (value) text.Set(value.text, longest);
              }) {}

    Element(std::wstring name, Getter get, Setter set)
        : name(std::move(name)), get(std::move(get)), set(std::move(set)) {}

    std::wstring name;
    Getter get;
    Setter set;
};
using Elements = std::vector<Element>;

// What becomes of an item's other elements when its first one is absent.
enum class WithoutFirst { ReadOn, Skip, TakeDefaults };

// The lookup matches parts of names, so an element must stand before every other whose name contains its own.
struct Item {
    std::wstring name;  // empty for values that stand directly in their group
    Elements elements;
    WithoutFirst withoutFirst = WithoutFirst::ReadOn;
};

struct Group {
    std::wstring name;
    std::vector<Item> items;
};

// One bit of a word, which only the value 1 sets and no value clears.
Field Bit(DWORD& word, DWORD bit);

// A setting that is written as it is, but whose value passes through `convert` when it is read.
Field Converted(const Field& field, LONG (*convert)(LONG));

XmlValue LookUp(const XmlFile& xml, const std::wstring& group, const std::wstring& item, const std::wstring& element);

// Returns how many of the elements were found.
size_t ReadElements(const XmlFile& xml, const std::wstring& group, const std::wstring& item,
                    std::span<const Element> elements);
void ReadItem(const XmlFile& xml, const std::wstring& group, const Item& item);
void ReadGroup(const XmlFile& xml, const Group& group);

// The names of the groups.
inline constexpr wchar_t kPrinterGroup[] = L"Printer";
inline constexpr wchar_t kFeaturesGroup[] = L"Features";
inline constexpr wchar_t kDeviceOptionsGroup[] = L"DeviceOptions";
inline constexpr wchar_t kMountedOptionsGroup[] = L"MountedOptions";
inline constexpr wchar_t kDeviceSettingsGroup[] = L"DeviceSettings";
inline constexpr wchar_t kDataTransmissionGroup[] = L"DataTransmission";
inline constexpr wchar_t kLayoutSizeGroup[] = L"LayoutSize";
inline constexpr wchar_t kMaterialMulticolGroup[] = L"MaterialMulticol";
inline constexpr wchar_t kBarcodeGroup[] = L"Barcode";
inline constexpr wchar_t kBarcode2DGroup[] = L"Barcode_2D_TTF";
inline constexpr wchar_t kPrintjobGroup[] = L"Printjob";
inline constexpr wchar_t kPrintParameterGroup[] = L"PrintParameter";
inline constexpr wchar_t kColorPrintGroup[] = L"ColorPrint";
inline constexpr wchar_t kPrintQualityGroup[] = L"PrintQuality";
inline constexpr wchar_t kFontsGroup[] = L"Fonts";
inline constexpr wchar_t kCorvexGroup[] = L"Corvex_Dlg";
inline constexpr const wchar_t* kAllGroups[] = {
    kPrinterGroup,        kFeaturesGroup,         kDeviceOptionsGroup, kMountedOptionsGroup,
    kDeviceSettingsGroup, kDataTransmissionGroup, kLayoutSizeGroup,    kMaterialMulticolGroup,
    kBarcodeGroup,        kBarcode2DGroup,        kPrintjobGroup,      kPrintParameterGroup,
    kColorPrintGroup,     kPrintQualityGroup,     kFontsGroup,         kCorvexGroup,
};

// What encloses the groups of a settings file. A model's description needs nothing around them.
inline constexpr wchar_t kRootElement[] = L"XSDTRVConfig";

}  // namespace zt
