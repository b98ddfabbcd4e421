/*
 * Builds the data transmission page from four tabs and saves it. AddTransmissionPage registers the
 * page class, whose constructor adds the tabs in the order of their numbers. Saving runs the
 * common page storage first and then copies what the protocol tab shows into the ETIQUOR_PARAM
 * record.
 */
#include "printerpages/transmission/transmission_page.h"

#include "model/etiquor_param.h"
#include "printerpages/transmission/backup_tab.h"
#include "printerpages/transmission/external_parameters_tab.h"
#include "printerpages/transmission/files_tab.h"
#include "printerpages/transmission/protocol_tab.h"
#include "resources/control_ids.h"

namespace zt {
namespace {

class TransmissionPage : public PrinterPage {
public:
    // The display mode is read through context because the base class, which receives it, is not
    // constructed yet. The protocol tab is added in the initializer list, since a reference member
    // must be bound there; this also puts it ahead of the tabs added in the body.
    TransmissionPage(HWND window, DEVICE_OPTIONS_UI& context)
        : PrinterPage(window, context,
                      {.log = kTransmissionPageLog,
                       .rebuildsOnActivation = false,
                       .dwAnzeigeMode = context.pPrinterUI->param.prnInterface.dwAnzeigeMode}),
          protocol_(AddTab<ProtocolTab>({.number = 1, .caption = Text::TabProtocol, .helpContext = 22}, *this)) {
        AddTab<ExternalParametersTab>({.number = 2, .caption = Text::TabTransmissionParameters, .helpContext = 24},
                                      *this);
        AddTab<FilesTab>({.number = 3, .caption = Text::TabFiles, .helpContext = 23}, *this);
        // Without any device option flags the backup tab is still added, but its button is inert.
        const TabButton backup = ui.dwDeviceOptionsFlags ? TabButton::Opens : TabButton::Inert;
        AddTab<BackupTab>({.number = 4, .caption = Text::TabBackup, .helpContext = 21, .button = backup}, *this);
    }

private:
    bool Store() override {
        options.log(L"TransmCheckAndSaveSettings() bApplyActive: %d ", IsChanged());
        const auto mirror = [this](ETIQUOR_PARAM& record) { protocol_.MirrorInto(record); };
        // If the page itself cannot be stored, the record is left alone and the result is false. A
        // failure to change the record also makes the whole save fail.
        return PrinterPage::Store() && ChangeEtiquorParam(ui.Printer(), ui.PrinterName(), mirror);
    }

    const ProtocolTab& protocol_;
};

}  // namespace

LONG_PTR AddTransmissionPage(const PROPSHEETUI_INFO& info, DEVICE_OPTIONS_UI& context) {
    return AddPrinterPage<TransmissionPage>(info, context,
                                            {IDD_TRANSMISSION, Text::TitleTransmission, L"AddTransmissionPage"});
}

}  // namespace zt
