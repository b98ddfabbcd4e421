// The rows of the items that a description repeats with "_Min" and "_Max", and where the devmode keeps their values.
#pragma once

#include <optional>
#include <variant>

#include "model/xml/elements.h"
#include "model/xml/limit_readers.h"
#include "records/devmode.h"

namespace zt {

inline std::wstring SelectedItem(const std::wstring& name, Selector selector) {
    return name + (selector == Selector::Minimum ? L"_Min" : selector == Selector::Maximum ? L"_Max" : L"");
}

// What holds where the description is silent.
struct Defaults {
    LONG value = 0;
    LONG min = 0;
    LONG max = 0;

    LONG For(Selector selector) const {
        return selector == Selector::Minimum ? min : selector == Selector::Maximum ? max : value;
    }
};

template <class Record>
using Member = std::variant<DWORD Record::*, LONG Record::*, WORD Record::*>;

template <class Record>
Field FieldOf(Record& record, const Member<Record>& member) {
    return std::visit([&record](auto pointer) { return Field(record.*pointer); }, member);
}

// For the rows of values that the devmode has no place for.
inline constexpr std::nullopt_t kNotInDevmode = std::nullopt;

template <class Record>
struct SelectorRow {
    const wchar_t* name;
    Member<Record> param;
    std::optional<Member<ZT_DEVMODE>> setting;
    Defaults defaults;
};

template <class Record>
struct SelectorTable {
    const wchar_t* group;
    const wchar_t* item;
    std::span<const SelectorRow<Record>> rows;

    Record Read(const XmlFile& xml, Selector selector) const {
        Record record{};
        for (const auto& row : rows) {
            const XmlValue value = LookUp(xml, group, SelectedItem(item, selector), row.name);
            FieldOf(record, row.param).Set(value.Number().value_or(row.defaults.For(selector)));
        }
        return record;
    }

    void CopyToDevmode(Record record, ZT_DEVMODE& dm) const {
        for (const auto& row : rows) {
            if (row.setting) FieldOf(dm, *row.setting).Set(FieldOf(record, row.param).Get());
        }
    }

    // The item of the values, tied to the devmode; rows that the devmode has no place for are left out.
    Item ItemOf(ZT_DEVMODE& dm) const {
        Item result{item, {}};
        for (const auto& row : rows) {
            if (row.setting) result.elements.emplace_back(row.name, FieldOf(dm, *row.setting), row.defaults.value);
        }
        return result;
    }

    // The item of the values, tied to a record of the printer's own.
    Item ItemOfRecord(Record& record) const {
        Item result{item, {}};
        for (const auto& row : rows) {
            result.elements.emplace_back(row.name, FieldOf(record, row.param), row.defaults.value);
        }
        return result;
    }
};

}  // namespace zt
