// What the plug-in learns about the computer and Wine cannot tell: the maker's fonts, and the domain with its groups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/import_redirection.h"

namespace host {

// The faces of the maker's font package: printer fonts, the command font and all barcode fonts.
std::vector<std::wstring> MakersFonts();

struct DomainGroup {
    std::wstring name;
    std::vector<std::wstring> users;
};

class Computer {
public:
    // The one computer of all sample printers. It starts afresh once nobody holds it.
    static std::shared_ptr<Computer> Shared();

    Computer();
    Computer(const Computer&) = delete;

    std::vector<std::wstring> fonts = MakersFonts();  // reported as installed, besides Wine's own
    std::wstring domain;                              // the DNS domain; empty outside of one
    std::vector<DomainGroup> groups;

private:
    void SupplyFonts();
    void SupplyDomain();

    std::vector<Redirection> redirections_;
};

}  // namespace host
