#include "printerpages/service/command_sender.h"

#include "model/parameter_commands.h"
#include "printerpages/service/raw_job.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr RawJob::Kind kCommandJob{L"Printer Configuration", L"%s(SendPrinterCommand%s)"};
constexpr size_t kLongestLoggedCommand = 100;

std::string CodepageCommand(const PRN_INTERFACE& settings, WORD wCodepage) {
    if (wCodepage == 0 || settings.dwTransmitEtiParameter != kSendLabelParameters) return {};
    kServicePageLog(L"SendParam() wCodepage: %d", wCodepage);
    return Framed(FramingOf(settings), Format(wCodepage < 10 ? "FCCN--r%u-------" : "FCCN--r%u------", wCodepage));
}

std::optional<std::string> Parameters(const DEVICE_OPTIONS_UI& context, const ZT_DEVMODE& dm) {
    const PRINTER_UI& ui = *context.pPrinterUI;
    const Framing framing = FramingOf(ui.param.prnInterface);
    const auto device = FillPrinterParam(ui.param, context.deviceOptions, framing, &dm);
    const auto label =
        FillLabelParam_ServicePage(ui.param.SuppFeatures[FEATURE_PRINT], ui.Printer(), ui.PrinterName(), framing);
    if (!device || !label) return std::nullopt;
    kServicePageLog(L"SendParam() nLength: %d", label->size());
    return CodepageCommand(ui.param.prnInterface, dm.wCodepage) + *device + *label;
}

}  // namespace

bool SendPrinterCommand(const DEVICE_OPTIONS_UI& context, const Commands& commands,
                        const ZT_DEVMODE* withParametersOf) {
    const auto parameters = withParametersOf ? Parameters(context, *withParametersOf) : std::string();
    if (!parameters) return false;

    const PRINTER_UI& ui = *context.pPrinterUI;
    RawJob job(ui.Printer(), kCommandJob);
    job.Write(*parameters, L" - Parameter");
    for (const std::string& command : commands) {
        if (!job.IsIntact()) break;
        const std::string framed = Framed(FramingOf(ui.param.prnInterface), command);
        job.Write(framed, L" - Befehl");
        kServicePageLog(L"SendPrinterCommand() %s", Widen(framed.substr(0, kLongestLoggedCommand)));
    }
    return job.End();
}

}  // namespace zt
