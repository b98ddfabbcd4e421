#include "records/devmode.h"

#include <gmock/gmock.h>

#include "platform/bytes.h"
#include "records/barcode_tables.h"
#include "records/model_flags.h"
#include "records/printer_records.h"

namespace zt {
namespace {

template <class Value, class Record>
Value At(const Record& record, size_t offset) {
    return RecordFrom<Value>(BytesOf(record).subspan(offset));
}

TEST(DevmodeRecord, DefaultsLandAtTheirOffsetsAndLeaveOtherFieldsAlone) {
    ZT_DEVMODE dm{};
    dm.wPrioritaet = 3;
    SetDevmodeDefaults(dm, DOC_FEATURE_COLORPRINT);

    const std::pair<size_t, WORD> words[] = {
        {0, 3892},     {8, 0x6302}, {12, 0x400},  {16, 256},   {20, 600},     {22, 1000},  {24, 1},    {28, 0},
        {32, 20},      {46, 3},     {56, 1},      {74, 1},     {104, 100},    {160, 30},   {168, 1},   {172, 100},
        {202, 128},    {220, 2},    {252, 8},     {256, 7},    {270, 0x9999}, {272, 120},  {308, '1'}, {1398, 100},
        {1956, 0x800}, {2004, 110}, {2024, 1200}, {2084, 500}, {2116, 50},    {2230, 100}, {2776, 0}};
    for (const auto& [offset, value] : words) {
        EXPECT_EQ(At<WORD>(dm, offset), value) << "at " << offset;
    }
    EXPECT_EQ(At<DWORD>(dm, 4), 'Q' | 'V' << 8 | 'D' << 16 | DWORD{'M'} << 24);
    EXPECT_EQ((At<StoredText<7, char>>(dm, 1986).Get()), "Device");

    SetDevmodeDefaults(dm, DOC_FEATURE_ONLY_CONTINUOUS);
    EXPECT_EQ(dm.dwLabelType, 1U);
    EXPECT_EQ(dm.dwGap, 0U);
    EXPECT_EQ(dm.wFarbband, 0);
}

TEST(DevmodeRecord, SavingLiftsValuesThatAreTooLow) {
    ZT_DEVMODE dm{.wDevmodeAngepasst = 1, .dwMultiLabelWidth = 5, .wHorizontalCorrGap = 4, .dwColorTolerance = 20};
    PrepareDevmodeForSaving(dm);

    const std::pair<size_t, WORD> words[] = {{40, 1},  {42, 0},  {44, 10},  {50, 0x6302}, {54, 3892},
                                             {154, 1}, {160, 1}, {186, 50}, {194, 1},     {224, 90},
                                             {264, 1}, {266, 3}, {2012, 1}};
    for (const auto& [offset, value] : words) {
        EXPECT_EQ(At<WORD>(dm, offset), value) << "at " << offset;
    }
}

TEST(DevmodeRecord, ShortRecordCarriesTwoFlagsAsNumbers) {
    const DevmodeFtkn record =
        DevmodeFtknOf({.dwFlags = 0x8400000, .ShortDevmode = {.dmPaperSize = 0x10077}, .wPrioritaet = 2});
    EXPECT_THAT(Bytes(BytesOf(record).begin(), BytesOf(record).end()),
                testing::ElementsAre(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x77, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0));
}

TEST(StoredRecord, ShortValuesAreExtendedLongOnesCutAndTextsTerminated) {
    const Bytes garbage(5000, 'x');
    EXPECT_EQ(RecordFrom<PhotocellParam>(ByteView(garbage).first(9)).dwRibbonControl, DWORD{'x'});
    EXPECT_EQ(RecordFrom<ZT_DEVMODE>(garbage).szInstallierte_Schriftart_2[7].characters.back(), 0);
    EXPECT_EQ(RecordFrom<PRN_INTERFACE>(garbage).szBackupFilePath.Get().size(), 259U);
    EXPECT_EQ(RecordFrom<BARCODES_2D>(garbage).szTag.characters.back(), 0);
}

}  // namespace
}  // namespace zt
