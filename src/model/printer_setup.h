// Setting a printer up: its parameters, equipment and switches, and the record for the label-design software.
// The settings come from `xml`, which is the model's description or a settings file. The results say whether
// everything was stored.
#pragma once

#include <string>

#include "model/xml_reader.h"
#include "records/devmode.h"
#include "records/value_names.h"

namespace zt {

// The switches that govern the user interface. Their XML elements have the names of their printer data.
inline constexpr const wchar_t* kInterfaceSwitches[] = {REG_KEY_SHOW_HELP_BUTTON, REG_KEY_DISABLE_NOTHING,
                                                        REG_KEY_DISABLE_ALL, REG_KEY_DISABLE_SERVER};
bool SetupAdditionalSettings(HANDLE hPrinter, const XmlFile& xml);
WORD GetForceColorFromXML(const XmlFile& xml);

bool SetupDeviceOptions(HANDLE hPrinter, const XmlFile& xml);

enum class SettingsSource { ModelDefaults, SettingsFile };

struct ParamSetup {
    DWORD featuresError;  // of writing the feature words
    bool recordsStored;

    explicit operator bool() const { return !featuresError && recordsStored; }
};

// Writes printer data. Only "EQStudio" also goes to the user's key, and mirrors the job settings `dm`, if given.
// The equipment must have been set up before.
ParamSetup SetupPrinterParam(HANDLE hPrinter, const XmlFile& xml, SettingsSource source,
                             const std::wstring& printerName, const ZT_DEVMODE* dm);

// Renews what a stored "EQStudio" says about the model and the plug-in.
bool SetupEtiquorParam(HANDLE hPrinter, const std::wstring& printerName);

}  // namespace zt
