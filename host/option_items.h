// The standard option items that UNIDRV shows a plug-in.
#pragma once

#include <list>
#include <span>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace host {

class OptionItems {
public:
    OptionItems() = default;
    OptionItems(const OptionItems&) = delete;

    void AddJobItems(const DEVMODEW& devmode, const std::vector<std::wstring>& paperNames);
    void AddPrinterItems(const std::vector<std::wstring>& paperNames);

    std::span<OPTITEM> all() { return items_; }

    // Both throw when no item has this DMPUB id.
    OPTITEM& Find(BYTE publicId);
    std::vector<std::wstring> Choices(BYTE publicId);

private:
    // What an item points to.
    struct ChoiceList {
        std::vector<std::wstring> texts;
        std::vector<OPTPARAM> params;
        OPTTYPE type;
    };

    void Add(BYTE publicId, const wchar_t* name, std::vector<std::wstring> choices, LONG selection = 0);

    std::list<ChoiceList> lists_;
    std::vector<OPTITEM> items_;
};

}  // namespace host
