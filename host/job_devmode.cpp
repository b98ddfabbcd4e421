#include "host/job_devmode.h"

#include <stdexcept>

#include "host/spooler_supplement.h"
#include "platform/registry.h"
#include "platform/spooler.h"
#include "support/text.h"

namespace host {
namespace {

// UNIDRV's own block, of which plug-ins know only the size field.
struct UnidrvBlock {
    WORD wReserved[4];
    WORD wSize = sizeof(UnidrvBlock);
    BYTE settings[902];
};

constexpr size_t kPrivateOffset = sizeof(DEVMODEW) + sizeof(UnidrvBlock);
constexpr WORD kUnidrvVersion = 0x0600;
constexpr int kThousandthsPerTenth = 100;

struct PublicField {
    DWORD flag;
    size_t offset;
    size_t size = sizeof(short);
};

constexpr PublicField kPublicFields[] = {
    {DM_ORIENTATION, offsetof(DEVMODEW, dmOrientation)},
    {DM_PAPERSIZE, offsetof(DEVMODEW, dmPaperSize)},
    {DM_PAPERLENGTH, offsetof(DEVMODEW, dmPaperLength)},
    {DM_PAPERWIDTH, offsetof(DEVMODEW, dmPaperWidth)},
    {DM_SCALE, offsetof(DEVMODEW, dmScale)},
    {DM_COPIES, offsetof(DEVMODEW, dmCopies)},
    {DM_DEFAULTSOURCE, offsetof(DEVMODEW, dmDefaultSource)},
    {DM_COLOR, offsetof(DEVMODEW, dmColor)},
    {DM_COLLATE, offsetof(DEVMODEW, dmCollate)},
    {DM_FORMNAME, offsetof(DEVMODEW, dmFormName), sizeof(DEVMODEW::dmFormName)},
};

void Require(HRESULT result, const char* mode) {
    if (FAILED(result)) throw std::runtime_error(zt::Format("DevMode(%s) failed with 0x%x", mode, result));
}

void SetDefaultPaper(DEVMODEW& devmode, const SamplePrinter& printer) {
    const auto papers = printer.paperNames();
    const auto forms = zt::ListForms(printer.handle());
    if (papers.empty() || !forms) return;
    papers.front().copy(devmode.dmFormName, CCHFORMNAME - 1);
    const auto items = forms->items();
    const auto form = std::ranges::find_if(items, [&](const auto& item) { return item.pName == papers.front(); });
    if (form == items.end()) return;
    devmode.dmPaperSize = static_cast<short>(form - items.begin() + 1);
    devmode.dmPaperWidth = static_cast<short>(form->Size.cx / kThousandthsPerTenth);
    devmode.dmPaperLength = static_cast<short>(form->Size.cy / kThousandthsPerTenth);
}

}  // namespace

JobDevmode::JobDevmode(const Plugin& plugin, const SamplePrinter& printer) : plugin_(&plugin), printer_(&printer) {
    zt::OEMDMPARAM param = Param();
    Require(plugin->DevMode(zt::OEMDM_SIZE, &param), "SIZE");
    bytes_.resize(kPrivateOffset + param.cbBufSize);
    std::ranges::copy(zt::BytesOf(UnidrvBlock{}), bytes_.begin() + sizeof(DEVMODEW));
    SetPublicDefaults();

    param.pPublicDMIn = &publicPart();
    param.pOEMDMOut = privatePart().data();
    Require(plugin->DevMode(zt::OEMDM_DEFAULT, &param), "DEFAULT");
}

HRESULT JobDevmode::Merge(JobDevmode input) {
    for (const PublicField& field : kPublicFields) {
        if (!(input.publicPart().dmFields & field.flag)) continue;
        std::copy_n(&input.bytes_[field.offset], field.size, &bytes_[field.offset]);
        publicPart().dmFields |= field.flag;
    }
    zt::OEMDMPARAM param = Param();
    param.pPublicDMIn = &input.publicPart();
    param.pPublicDMOut = &publicPart();
    param.pOEMDMIn = input.privatePart().data();
    param.pOEMDMOut = privatePart().data();
    param.cbBufSize = privatePart().size();
    return plugin_->ui().DevMode(zt::OEMDM_MERGE, &param);
}

void JobDevmode::MergeUserDefault() {
    const auto stored = zt::ReadRegistryValue(HKEY_CURRENT_USER, kPerUserDevmodeKeys[0], printer_->name());
    if (!stored || stored->size() != bytes_.size()) return;
    JobDevmode input = *this;
    input.bytes_ = *stored;
    Require(Merge(std::move(input)), "MERGE");
}

std::span<BYTE> JobDevmode::privatePart() {
    return std::span(bytes_).subspan(kPrivateOffset);
}

void JobDevmode::SetPublicDefaults() {
    DEVMODEW& devmode = publicPart();
    printer_->name().copy(devmode.dmDeviceName, CCHDEVICENAME - 1);
    devmode.dmSpecVersion = DM_SPECVERSION;
    devmode.dmDriverVersion = kUnidrvVersion;
    devmode.dmSize = sizeof devmode;
    devmode.dmDriverExtra = bytes_.size() - sizeof devmode;
    devmode.dmFields =
        DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_COLOR | DM_COLLATE | DM_FORMNAME;
    devmode.dmOrientation = DMORIENT_PORTRAIT;
    devmode.dmScale = 100;
    devmode.dmCopies = 1;
    devmode.dmDefaultSource = DMBIN_FORMSOURCE;
    devmode.dmColor = DMCOLOR_MONOCHROME;
    SetDefaultPaper(devmode, *printer_);
}

zt::OEMDMPARAM JobDevmode::Param() const {
    return {.cbSize = sizeof(zt::OEMDMPARAM), .hPrinter = printer_->handle(), .hModule = plugin_->module()};
}

}  // namespace host
