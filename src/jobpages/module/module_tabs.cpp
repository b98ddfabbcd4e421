#include "jobpages/module/module_tabs.h"

#include "resources/control_ids.h"

namespace zt {
namespace {

using enum NumberFormat;

enum IntermittentMode : LONG { kPieces = 1, kContinuous, kCustomer1, kCustomer2, kContinuousMirrored };
constexpr LONG kOffsetAsDelay = 1;

// The value tables are in the order of the templates' rows.

constexpr struct {
    Text label;
    DWORD ZT_DEVMODE::* field;
    DWORD KRMiParam::* limits;
    NumberFormat format;
    const wchar_t* unit;
    DWORD feature;
} kIntermittentValues[] = {
    {Text::PrintOffset, &ZT_DEVMODE::krmi_dwOffset, &KRMiParam::Offset, Tenths, L"mm", KRMFLAG_OFFSET},
    {Text::PrintPosition, &ZT_DEVMODE::krmi_dwPrintposition, &KRMiParam::Printposition, Tenths, L"mm",
     KRMFLAG_PRINTPOSITION},
    {Text::PrintCycle, &ZT_DEVMODE::krmi_dwCycle, &KRMiParam::Cycle, Whole, L"#", KRMFLAG_CYCLE},
    {Text::BackSpeed, &ZT_DEVMODE::krmi_dwBackSpeed, &KRMiParam::BackSpeed, Tens, L"mm/s", KRMFLAG_BACKSPEED},
    {Text::ServicePointDistance, &ZT_DEVMODE::krmi_dwServicePtDistance, &KRMiParam::ServicePtDistance, Whole, L"mm",
     KRMFLAG_SERVICE_POINT},
    {Text::RelativeRibbonSpeed, &ZT_DEVMODE::krmi_dwRibbonSpeed, &KRMiParam::RibbonSpeed, Whole, L"%",
     KRMFLAG_RIBBONSPEED},
};

// Descriptions give no limits for these, so they are what the fields and the printer's commands can hold.
struct CorvexValue {
    const wchar_t* label;
    WORD ZT_DEVMODE::* field;
    NumberFormat format;
    const wchar_t* unit;
    Limits limits;
};

std::array<CorvexValue, 6> CorvexValues(const CorvexParam& standard) {
    const auto limits = [](LONG min, DWORD usual, LONG max) { return Limits{min, static_cast<LONG>(usual), max}; };
    return {{
        {L"First label offset:", &ZT_DEVMODE::cx_wLabelOffset, Tenths, L"mm", limits(0, standard.LabelOffset, MAXWORD)},
        {L"Gap:", &ZT_DEVMODE::cx_wGap, Tenths, L"mm", limits(0, standard.Gap, MAXWORD)},
        {L"Lanes:", &ZT_DEVMODE::cx_wLanes, Whole, L"cycle size", limits(1, standard.Lanes, 99)},
        {L"KOV Rows:", &ZT_DEVMODE::cx_wKOVrow, Whole, L"", limits(0, standard.KOVrow, 999)},
        {L"KOV Host Advance:", &ZT_DEVMODE::cx_wKOVhost, Whole, L"mm", limits(0, standard.KOVhost, 9999)},
        {L"KOV Registration Offset:", &ZT_DEVMODE::cx_wKOVoffset, Whole, L"mm", limits(0, standard.KOVoffset, 9999)},
    }};
}

// A stored mode that the list does not offer shows as the first.
Field ContinuousModeIn(DWORD& mode) {
    return {[&mode] {
                const bool offered = mode == kIoStaticContinuous || mode == kIoDynamic || mode == kIoDynamicContinuous;
                return offered ? static_cast<LONG>(mode) : kIoStatic;
            },
            [&mode](LONG chosen) { mode = chosen; }};
}

}  // namespace

void IntermittentTab::Describe() {
    const DWORD features = ui.FeaturesOf(kIntermittentModule);
    const bool customerModes = !(ui.equipment.dwAusstattungKRM & kKrmNoCustomerModes);
    Add(ChoiceRow{.label = {IDC_LABEL_BETRIEBSART, Text::Mode},
                  .list = IDC_COMBO_BETRIEBSART,
                  .value = dm.krmi_dwMode,
                  .choices = {{Text::ModulePieces, kPieces},
                              {Text::ModuleContinuous, kContinuous},
                              {Text::ModuleCustomer1, kCustomer1, customerModes},
                              {Text::ModuleCustomer2, kCustomer2, customerModes},
                              {Text::ModuleContinuousMirrored, kContinuousMirrored, customerModes}},
                  .enabled = features & KRMFLAG_MODE,
                  .keepsPlace = true});
    for (int row = 0; const auto& value : kIntermittentValues) {
        Add(NumberRow{.label = {IDC_LABEL_1 + row, value.label},
                      .edit = IDC_EDIT_OPTIONEN_1 + row,
                      .unit = {IDC_UNIT_1 + row, value.unit},
                      .value = dm.*value.field,
                      .format = value.format,
                      .limits = ui.krmiLimits.Of(value.limits),
                      .limitUnit = value.feature == KRMFLAG_CYCLE ? Wording(Text::Pieces) : value.unit,
                      .shown = features & value.feature});
        ++row;
    }
    CloseUpRows(kPlaceBelowModeRow);
    // Their German texts are the longest, and fill a line.
    GiveSecondLine(IDC_LABEL_5);
    GiveSecondLine(IDC_LABEL_6);
    AddLimitLine();
}

void ContinuousTab::Describe() {
    const DWORD features = ui.FeaturesOf(kContinuousModule);
    Add(ChoiceRow{.label = {IDC_LABEL_BETRIEBSART, Text::Mode},
                  .list = IDC_COMBO_BETRIEBSART,
                  .value = ContinuousModeIn(dm.krmc_dwMode),
                  .choices = {{Text::IoStatic, kIoStatic},
                              {Text::IoStaticContinuous, kIoStaticContinuous},
                              {Text::IoDynamic, kIoDynamic},
                              {Text::IoDynamicContinuous, kIoDynamicContinuous}},
                  .keepsPlace = true,
                  // The first entry stands in for a mode that the list does not offer, and taking it is a change.
                  .onChoice = [this](LONG chosen) {
                      if (static_cast<DWORD>(chosen) != dm.krmc_dwMode) page.MarkChanged();
                  }});
    Add(ChoiceRow{.label = {IDC_LABEL_ANSTEUERUNG, Text::PrintOffsetType},
                  .list = IDC_COMBO_ANSTEUERUNG,
                  .value = dm.krmc_dwOffsetUnit,
                  .choices = {Text::OffsetAsDistance, Text::OffsetAsDelay}});
    Add(NumberRow{
        .label = {IDC_LABEL_1, Text::PrintOffset},
        .edit = IDC_EDIT_OPTIONEN_1,
        .unit = {IDC_UNIT_1, [this] { return Chosen(IDC_COMBO_ANSTEUERUNG) == kOffsetAsDelay ? L"ms" : L"mm"; }},
        .value = dm.krmc_dwOffset,
        .format = Tenths,
        .limits = ui.krmcLimits.Of(&KRMcParam::Offset),
        .shown = features & KRMCFLAG_OFFSET,
        .onInput = [this](EditEvent) {
            // Limits mean nothing while their unit is unknown.
            if (!Chosen(IDC_COMBO_ANSTEUERUNG)) ShowLimitLine({});
        }});
    Add(NumberRow{.label = {IDC_LABEL_2, Text::PrintCycle},
                  .edit = IDC_EDIT_OPTIONEN_2,
                  .unit = {IDC_UNIT_2, L"#"},
                  .value = dm.krmc_dwCycle,
                  .limits = ui.krmcLimits.Of(&KRMcParam::Cycle),
                  .limitUnit = Text::Pieces,
                  .shown = features & KRMCFLAG_CYCLE});
    if (features & (KRMCFLAG_OFFSET | KRMCFLAG_CYCLE)) AddLimitLine();

    // Each row keeps its place when another is hidden. The type of offset stands a pixel above the first.
    PlaceRow(IDC_COMBO_ANSTEUERUNG, kPlaceBelowModeRow, 1);
    PlaceRow(IDC_EDIT_OPTIONEN_1, kPlaceBelowModeRow + 1);
    PlaceRow(IDC_EDIT_OPTIONEN_2, kPlaceBelowModeRow + 2);
}

void EnableTab::Describe() {
    const auto showBit = [this] {
        dialog.Send(IDC_CHECK_ENABLE, BM_SETCHECK,
                    dm.dwOptionEnable & OPTION_OFFSET_PAGE_ENABLED ? BST_CHECKED : BST_UNCHECKED);
    };
    Add(Row{.input = IDC_CHECK_ENABLE, .fill = showBit, .notify = [this](WORD code) {
                if (code == BN_CLICKED) Toggle();
            }});
}

// Only a page that is marked as present can be switched off.
void EnableTab::Toggle() {
    const bool present = dm.dwOptionEnable & OPTION_OFFSET_PAGE_PRESENT;
    SetFlag(dm.dwOptionEnable, OPTION_OFFSET_PAGE_ENABLED, !present || SwitchedOff());
    Refill(IDC_CHECK_ENABLE);
    page.MarkChanged();
}

void CorvexTab::Describe() {
    EnableTab::Describe();
    for (int row = 0; const CorvexValue& value : CorvexValues(ui.corvexDefaults)) {
        Add(NumberRow{.label = {IDC_LABEL_1 + row, value.label},
                      .edit = IDC_EDIT_OPTIONEN_1 + row,
                      .unit = {IDC_UNIT_1 + row, value.unit},
                      .value = dm.*value.field,
                      .format = value.format,
                      .limits = value.limits,
                      .limitUnit = value.format == Tenths ? L"mm" : L" ",
                      .enabled = [this] { return !SwitchedOff(); }});
        ++row;
    }
    AddLimitLine(L"Min.   -   Def.   -   Max. ");
}

}  // namespace zt
