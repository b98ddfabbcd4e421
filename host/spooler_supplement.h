// What Wine's spooler lacks, supplied for one printer: its security descriptor, access checks, per-user devmodes,
// the label forms of its GPD, the name of a connection, and jobs that other processes do not disturb.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/import_redirection.h"
#include "platform/owner.h"

namespace host {

inline constexpr wchar_t kPrintServer[] = L"\\\\srv";

// Under HKEY_CURRENT_USER; each holds the user's default devmode under the printer's name.
inline constexpr const wchar_t* kPerUserDevmodeKeys[] = {L"Printers\\DevModePerUser", L"Printers\\DevModes2"};

// The current user's SID as text.
std::wstring UserSid();

// What Windows writes for a new printer: its creator and the administrators have full control, everyone may print.
std::wstring DefaultAccessList();

// The three are independent of each other: the spooler's checks do not read the list.
struct PrinterAccess {
    std::wstring list = DefaultAccessList();  // SDDL, "D:(A;;SWRC;;;WD)"
    bool listDenied = false;                  // reading the list fails with ERROR_ACCESS_DENIED
    bool plainUser = false;                   // no administer access, printer-data write or global devmode
};

class SpoolerSupplement {
public:
    // `name` differs from the name that Wine knows when the printer poses as a connection.
    SpoolerSupplement(std::wstring localName, std::wstring name, std::wstring gpdPath);
    SpoolerSupplement(const SpoolerSupplement&) = delete;

    PrinterAccess access;

private:
    static constexpr auto kRelease = [](HANDLE mutex) { ReleaseMutex(mutex); };
    using Turn = zt::Owner<HANDLE, kRelease>;

    bool Owns(HANDLE printer) const;
    void SupplyAccessList();
    void SupplyAccessChecks();
    void SupplyDefaultDevmodes();
    void SupplyForms();
    void SupplyConnection();
    void TakeTurnsWithJobs();

    std::wstring localName_;
    std::wstring name_;
    std::wstring gpdPath_;
    zt::KernelHandle jobMutex_{CreateMutexW(nullptr, FALSE, L"SamplePrinterJob")};
    std::map<HANDLE, Turn> openJobs_;
    std::vector<Redirection> redirections_;
};

}  // namespace host
