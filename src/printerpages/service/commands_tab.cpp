#include "printerpages/service/commands_tab.h"

#include "model/settings_store.h"
#include "model/versions.h"
#include "pagekit/modal_dialog.h"
#include "platform/spooler.h"
#include "printerpages/service/command_sender.h"
#include "printerpages/service/print_file.h"
#include "printerpages/service/test_page.h"
#include "resources/dialogs/service_page.h"

namespace zt {

enum class CommandsTab::Command {
    RibbonControlOff = 10,
    RibbonControlOn = 12,
    StatusPrint = 13,
    TestPrint = 14,
    SingleCut = 15,
    DriverTestPage = 17,
    PrintFile = 18,
    Custom = 19,
    SetTime = 20,
};

namespace {

constexpr size_t kLongestCustomCommand = 20;
constexpr char kStoreParameters[] = "FX----r0-------";

std::string RibbonControlCommand(DWORD dwRibbonControl) {
    constexpr DWORD kOff = 0, kStrong = 2;
    return Format("FCDB--r%d%d------", dwRibbonControl != kOff, dwRibbonControl == kStrong);
}

std::string TimeCommand() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return Format("FCIB--r%02u%02u%02u--", now.wHour, now.wMinute, now.wSecond);
}

TestPageFacts FactsOf(const PRINTER_UI& ui) {
    const auto dm = ReadStoredRecord<ZT_DEVMODE>({}, REG_KEY_PRIVATE_DEVMODE, ui.Printer());
    const auto driver = GetDriverInfo3(ui.Printer());
    return {.labelLength = dm ? static_cast<WORD>(dm->ShortDevmode.dmPaperLength) * 10U : 0,
            .pluginVersion = GetPluginVersion(ui.Printer()),
            .driverName = driver ? TextOrEmpty((*driver)->pName) : L"",
            .system = GetWindowsVersion().name,
            .isServer = ui.network.bServer,
            .computerName = ui.network.szComputerName.Get(),
            .userName = ui.network.szUserName.Get()};
}

}  // namespace

void CommandsTab::Describe() {
    Add(Row{.label = {IDC_LABEL_1, Text::ControlPrinter},
            .input = IDC_COMMAND_LIST,
            .captions = {{IDC_LABEL_2, Text::ControlPrinterSecondLine}}});
    Add(ButtonRow{.button = {IDC_SEND, Text::Transmit}, .onClick = [this] { SendSelected(); }});

    Box secondLine = dialog.BoxOf(IDC_LABEL_1);
    secondLine.y += secondLine.height;
    dialog.Move(IDC_LABEL_2, secondLine);
}

void CommandsTab::DruckerbefehleListeFuellen() const {
    using enum Command;
    const bool watchesRibbon = param.SuppFeatures[FEATURE_PHOTOCELL] & kAnyRibbonControl;
    const struct {
        Text text;
        Command command;
        bool offered = true;
    } entries[] = {
        {Text::CommandRibbonControlOff, RibbonControlOff, watchesRibbon},
        {Text::CommandRibbonControlOn, RibbonControlOn, watchesRibbon},
        {Text::CommandStatusPrint, StatusPrint},
        {Text::CommandTestPrint, TestPrint},
        {Text::CommandSingleCut, SingleCut, ui.HasOption(DEVICE_OPTION_CUTTER)},
        {Text::CommandTestPage, DriverTestPage},
        {Text::CommandPrintFile, PrintFile},
        {Text::CommandCustom, Custom},
        {Text::CommandSetTime, SetTime},
    };

    dialog.Send(IDC_COMMAND_LIST, LB_RESETCONTENT);
    for (const auto& [text, command, offered] : entries) {
        if (!offered) continue;
        const std::wstring name = Say(text);
        const LRESULT index = dialog.Send(IDC_COMMAND_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        dialog.Send(IDC_COMMAND_LIST, LB_SETITEMDATA, index, static_cast<LPARAM>(command));
    }
    dialog.Send(IDC_COMMAND_LIST, LB_SETCURSEL, 0);
}

void CommandsTab::SendSelected() {
    const LRESULT selected = dialog.Send(IDC_COMMAND_LIST, LB_GETCURSEL);
    if (selected == LB_ERR) return;
    const auto command = static_cast<Command>(dialog.Send(IDC_COMMAND_LIST, LB_GETITEMDATA, selected));
    if (!Send(command)) page.ShowMessage(Text::SendFailed, Text::Error, MB_ICONERROR);
}

bool CommandsTab::Send(Command command) {
    const auto job = [this](const Commands& commands) { return SendPrinterCommand(context, commands); };
    switch (command) {
        case Command::RibbonControlOff:
            return job({RibbonControlCommand(0), kStoreParameters});
        case Command::RibbonControlOn:
            return job({RibbonControlCommand(param.photocell.dwRibbonControl)}) && job({kStoreParameters});
        case Command::StatusPrint:
            return job({"FCMQ--r0-------"});
        case Command::TestPrint:
            return job({"FF----r--------"});
        case Command::SingleCut:
            return !param.SuppFeatures[FEATURE_CUTTER] || job({"FCDD--r1-------"});
        case Command::DriverTestPage:
            return job(TestPage(FactsOf(ui), FramingOf(param.prnInterface)));
        case Command::PrintFile: {
            const auto path = ChoosePrintFile(dialog.Window(), ui);
            return !path || SendPrnToPrinterCommand(ui.Printer(), *path);
        }
        case Command::Custom:
            return !AskForCustomCommand() || job({Narrow(customCommand_)});
        case Command::SetTime:
            return job({TimeCommand()});
    }
    return false;
}

bool CommandsTab::AskForCustomCommand() {
    const auto fill = [this](const Dialog& question) {
        question.SetText(IDOK, Say(Text::Transmit));
        question.SetText(IDCANCEL, Say(Text::Cancel));
        question.SetText(IDC_LABEL_1, Say(Text::CustomCommandHint));
        question.SetText(IDC_LABEL_2, Say(Text::CustomCommandWarning));
        question.Send(IDC_EDIT_COMMAND, EM_SETLIMITTEXT, kLongestCustomCommand);
        question.SetText(IDC_EDIT_COMMAND, customCommand_);
    };
    bool confirmed = false;
    const auto onButton = [&](const Dialog& question, int button) {
        confirmed = button == IDOK;
        if (confirmed) customCommand_ = Cut(question.GetText(IDC_EDIT_COMMAND), kLongestCustomCommand);
        return confirmed;
    };
    RunModalDialog(dialog.Window(), {IDD_SEND_COMMAND, Say(Text::CommandCustom), fill, onButton});
    return confirmed;
}

}  // namespace zt
