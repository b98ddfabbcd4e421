// A sample model, installed as a driver and a printer in Wine's spooler for as long as the object lives.
//
// Each one has its own name, driver and driver directory, so its files may be rewritten freely. The plug-in's install
// event is not sent here. What Wine's spooler lacks is supplied through import redirections, which reach this program
// and the plug-in whenever it is loaded: the loader has nothing to call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/computer.h"
#include "host/spooler_supplement.h"
#include "platform/owner.h"

namespace host {

inline constexpr wchar_t kPluginFile[] = L"QVBDRVUI-263.DLL";

// The driver package's version and date (month/day/year), as its installer records them.
inline constexpr wchar_t kDriverVersion[] = L"2.6.3.1";
inline constexpr wchar_t kDriverDate[] = L"08/15/2019";

struct PrinterOptions {
    std::wstring model;       // installs the sample's files under this model's name
    std::wstring name;        // the printer's name; by default one that no other process uses
    bool keep = false;        // stays installed, and an earlier installation of that name keeps its settings
    std::wstring port;        // by default a file in the driver directory
    bool connection = false;  // goes by the name \\srv\<name>, as a printer of that server
};

class SamplePrinter {
public:
    // Throws std::runtime_error when the sample does not exist or cannot be installed.
    explicit SamplePrinter(const std::wstring& sample, const PrinterOptions& options = {});
    SamplePrinter(const SamplePrinter&) = delete;
    ~SamplePrinter();

    HANDLE handle() const { return handle_.get(); }
    const std::wstring& name() const { return name_; }
    const std::wstring& model() const { return model_; }
    bool isNew() const { return isNew_; }  // false for a kept printer that was there already

    const std::wstring& driverName() const { return driverName_; }
    std::wstring driverKey() const;  // under HKEY_LOCAL_MACHINE
    std::wstring userKey() const;    // the plug-in's, under HKEY_CURRENT_USER

    const std::wstring& driverDirectory() const { return directory_; }
    std::wstring pluginPath() const { return directory_ + L"\\" + kPluginFile; }
    std::wstring gpdPath() const { return directory_ + L"\\" + model_ + L".GPD"; }
    std::wstring xmlPath() const { return directory_ + L"\\" + model_ + L".XML"; }
    const std::wstring& outputPath() const { return port_; }  // where raw jobs land

    // The names of the GPD's paper sizes, in its order.
    std::vector<std::wstring> paperNames() const;

    // The printer's surroundings, to be changed at any time:
    //     printer.access().plainUser = true;
    //     printer.computer().fonts = {L"ZT EAN 13"};
    PrinterAccess& access() const { return supplement_->access; }
    Computer& computer() const { return *computer_; }

private:
    void CopyFiles(const std::wstring& sample) const;
    void InstallDriver() const;
    void InstallPrinter() const;
    void Remove() const;

    std::wstring model_;
    std::wstring localName_;
    std::wstring name_;
    std::wstring driverName_;
    std::wstring directory_;
    std::wstring port_;
    bool keep_;
    bool isNew_ = true;
    zt::PrinterHandle handle_;
    std::unique_ptr<SpoolerSupplement> supplement_;
    std::shared_ptr<Computer> computer_ = Computer::Shared();
};

// The folder of the running program, which holds the plug-in and "samples".
std::wstring ProgramDirectory();

// The sample models' names, sorted.
std::vector<std::wstring> SampleModels();

}  // namespace host
