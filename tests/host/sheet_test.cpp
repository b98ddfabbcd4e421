/*
 * Stores a landscape devmode with the second paper as the user's own default, then builds a job
 * sheet whose items and devmode bytes must show it. The settings reach the sheet through the
 * spooler alone, so SetPrinterW has to come first.
 */
#include "host/sheet.h"

#include <gmock/gmock.h>

namespace host {
namespace {

TEST(HostSheet, TheJobSheetStartsFromTheUsersDevmodeWithThePrivatePartAtItsEnd) {
    const SamplePrinter printer(L"TRELL210");
    const Plugin plugin;
    const std::wstring paper = printer.paperNames().at(1);
    JobDevmode stored(plugin, printer);
    stored.publicPart().dmOrientation = DMORIENT_LANDSCAPE;
    std::copy_n(paper.c_str(), paper.size() + 1, stored.publicPart().dmFormName);
    PRINTER_INFO_9W userDefault{&stored.publicPart()};
    ASSERT_TRUE(SetPrinterW(printer.handle(), 9, reinterpret_cast<BYTE*>(&userDefault), 0));

    Sheet sheet(plugin, printer, SheetKind::Job);
    EXPECT_EQ(sheet.items().Find(DMPUB_ORIENTATION).Sel, 1);
    EXPECT_EQ(sheet.items().Find(DMPUB_FORMNAME).Sel, 1);
    EXPECT_EQ(sheet.items().Choices(DMPUB_FORMNAME), printer.paperNames());

    const zt::ByteView bytes = sheet.devmode().bytes();
    // The public part takes 220 bytes. The WORD at 228 counts from its end to the private part,
    // which has 3892 bytes and must be the last.
    const size_t start = 220 + zt::RecordFrom<WORD>(bytes.subspan(228));
    EXPECT_EQ(bytes.size(), 220u + sheet.devmode().publicPart().dmDriverExtra);
    EXPECT_EQ(bytes.size(), start + 3892);
    EXPECT_EQ(sheet.commonParam().pOEMDM, &bytes[start]);
    EXPECT_EQ(zt::RecordFrom<zt::OEM_DMEXTRAHEADER>(bytes.subspan(start)).dwSignature, 0x4D445651u);
}

}  // namespace
}  // namespace host
