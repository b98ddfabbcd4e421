#include "printerpages/info_page.h"

#include <algorithm>

#include "model/driver_paths.h"
#include "model/gpd_reader.h"
#include "model/recognition.h"
#include "model/settings_store.h"
#include "model/versions.h"
#include "pagekit/page.h"
#include "pagekit/pictures.h"
#include "pagekit/shell.h"
#include "platform/file.h"
#include "platform/spooler.h"
#include "records/devmode.h"
#include "resources/dialogs/info_page.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kInfoPageLog;

constexpr wchar_t kWebAddress[] = L"https://www.zeltrin.example";
constexpr size_t kLongestVersionText = 50;
constexpr const wchar_t* kLocalPortKinds[] = {L"LPT", L"USB", L"nul", L"COM", L"FILE", L"PORT"};

struct PicturePlaces {
    int dpi;
    POINT printer;
    POINT logo;
};
constexpr PicturePlaces kJobSheetPlaces[] = {{96, {300, 100}, {15, 2}},
                                             {120, {330, 110}, {15, 2}},
                                             {144, {440, 145}, {15, 3}},
                                             {168, {480, 170}, {15, 5}},
                                             {192, {580, 180}, {15, 4}}};
constexpr PicturePlaces kPrinterSheetPlaces[] = {{96, {300, 100}, {15, 2}},
                                                 {120, {385, 120}, {15, 2}},
                                                 {144, {440, 150}, {15, 2}},
                                                 {168, {540, 170}, {15, 5}},
                                                 {192, {580, 180}, {15, 4}}};

bool IsLocalPort(const std::wstring& port) {
    return std::ranges::any_of(kLocalPortKinds, [&](const wchar_t* kind) { return Contains(port, kind); });
}

// A port's name is outside input, and nothing but a host may follow the scheme of the link.
bool IsHostName(const std::wstring& port) {
    const auto allowed = [](wchar_t c) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'.' ||
               c == L'-' || c == L'_';
    };
    return Contains(port, L".") && std::ranges::all_of(port, allowed);
}

// The version with the time at which the plug-in's file was written; nothing when the file cannot be opened.
Wording VersionAndBuildTime(HANDLE hPrinter, const std::wstring& version) {
    const auto file = OpenForReading(GetPluginPath(hPrinter));
    FILETIME written{};
    if (!file || !GetFileTime(file->get(), nullptr, nullptr, &written)) {
        kLog.Error(L"InfoAboutProc(CreateFile) %d ", file ? GetLastError() : file.error());
        return {};
    }
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    FileTimeToSystemTime(&written, &universal);
    SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local);
    return Cut(version + Format(L"- %02d%02d.%04d.%02d%02d \r\n", local.wDay, local.wMonth, local.wYear, local.wHour,
                                local.wMinute),
               kLongestVersionText);
}

WORD ResolutionOf(const SheetRecord& sheet) {
    if (const void* dm = sheet.pOEMCUIPParam->pOEMDM) return static_cast<const ZT_DEVMODE*>(dm)->FixedData.wMasterUnit;
    const auto stored = ReadStoredRecord<ZT_DEVMODE>(sheet.PrinterName(), REG_KEY_PRIVATE_DEVMODE, sheet.Printer());
    return stored ? stored->FixedData.wMasterUnit : 0;
}

class InfoView : public Tab {
public:
    InfoView(Page& page, SheetKind kind)
        : Tab(page),
          hPrinter_(page.sheet.Printer()),
          places_(RowForDpi(kind == SheetKind::Job ? kJobSheetPlaces : kPrinterSheetPlaces, page.sheet.layout.dpi)) {}

private:
    void Describe() override {
        DescribeVersions();
        DescribePrinter();
        const WindowsVersion windows = GetWindowsVersion();
        Add(StaticRow{.captions = {{IDC_INFO_SYSTEM, windows.name},
                                   {IDC_INFO_SYSTEM_VERSION, windows.versionLine},
                                   {IDC_INFO_NOTICE, FixedText::NoticeLine},
                                   {IDC_INFO_RIGHTS_NOTICE, Text::RightsNotice}}});
        Add(ButtonRow{.label = {IDC_INFO_WEB_LABEL, Text::MoreInformation},
                      .button = {IDC_INFO_WEB_LINK, kWebAddress},
                      .onClick = [this] { OpenWithShell(dialog.Window(), kWebAddress); }});
    }

    void DescribeVersions() {
        const std::wstring own = GetPluginVersion(hPrinter_);
        const std::wstring installed = GetSetupInformation(hPrinter_).version;
        Add(StaticRow{.captions = {{IDC_INFO_VERSION_LABEL, Text::DriverVersion},
                                   {IDC_INFO_VERSION, VersionAndBuildTime(hPrinter_, own)}}});
        Add(StaticRow{.captions = {{.id = IDC_INFO_INF_VERSION_LABEL}, {IDC_INFO_INF_VERSION, installed}},
                      .shown = installed != own});
    }

    void DescribePrinter() {
        const WORD dpi = ResolutionOf(page.sheet);
        const auto printer = GetPrinterInfo2(hPrinter_);
        const std::wstring port = printer ? TextOrEmpty((*printer)->pPortName) : L"";
        const bool link = !port.empty() && !IsLocalPort(port);
        Add(StaticRow{.captions = {{IDC_INFO_MODEL_LABEL, Text::Printer},
                                   {IDC_INFO_MODEL, GetModelNameFromGPD(hPrinter_).value_or(L"")},
                                   {IDC_INFO_RESOLUTION_LABEL, Text::Resolution},
                                   {IDC_INFO_RESOLUTION, dpi <= kHighestMasterUnit ? Format(L"%d dpi", dpi) : L""},
                                   {IDC_INFO_PORT_LABEL, Text::Port}}});
        Add(StaticRow{.captions = {{IDC_INFO_PORT, port}}, .shown = !link});
        Add(ButtonRow{
            .button = {IDC_INFO_PORT_LINK, port}, .shown = link, .onClick = [this, port] { OpenPort(port); }});
    }

    // Only the newer printers have a web interface.
    void OpenPort(const std::wstring& port) const {
        if ((GetDocFeaturesIntern(hPrinter_) & DOC_FEATURE_EXTENDED) && IsHostName(port)) {
            OpenWithShell(dialog.Window(), L"http://" + port);
        }
    }

    void Paint(HDC dc) override {
        const int printerPicture = PrinterPictureOf(GetDriverPath(hPrinter_, DriverPath::ModelName));
        LoadPrinterBitmapFromDLL(hPrinter_, dc, places_.printer, printerPicture);
        LoadPrinterBitmapFromDLL(hPrinter_, dc, places_.logo, kLogoPicture);
    }

    HANDLE hPrinter_;
    PicturePlaces places_;
};

template <SheetKind Kind>
class InfoPage : public Page {
public:
    InfoPage(HWND window, SheetRecord& sheet) : Page(window, sheet, {.log = kLog, .rebuildsOnActivation = false}) {
        AddTab<InfoView>({.helpContext = kHelpStartPage, .button = TabButton::Hidden}, *this, Kind);
    }

private:
    bool Store() override { return true; }
};

}  // namespace

LONG_PTR AddInfoAboutPage(const PROPSHEETUI_INFO& info, SheetRecord& sheet, SheetKind kind) {
    const DLGPROC procedure = kind == SheetKind::Job ? Page::Proc<InfoPage<SheetKind::Job>, SheetRecord>
                                                     : Page::Proc<InfoPage<SheetKind::Printer>, SheetRecord>;
    return AddPage(info, sheet, {IDD_INFO, Text::TitleInfo, L"AddInfoAboutPage"}, procedure, &sheet);
}

}  // namespace zt
