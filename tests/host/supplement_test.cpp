// What the host supplies in Wine's place.
#include <gmock/gmock.h>

#include "host/sample_printer.h"
#include "platform/spooler.h"
#include "support/text.h"
#include "tests/fixtures/stored_values.h"

// These need the Windows headers first.
#include <lm.h>
#include <sddl.h>

namespace zt {
namespace {

using host::SamplePrinter;
using testing::ElementsAre;

// Gives the access list as SDDL text. Only the DACL is asked for, so owner and group stay out of
// the string that is compared.
std::wstring AccessListOf(const SamplePrinter& printer) {
    const auto info = GetPrinterInfo3(printer.handle());
    LocalBlock<wchar_t> text;
    ConvertSecurityDescriptorToStringSecurityDescriptorW(info.value()->pSecurityDescriptor, SDDL_REVISION_1,
                                                         DACL_SECURITY_INFORMATION, text.put(), nullptr);
    return TextOrEmpty(text.get());
}

// Levels 8 and 9 both take a structure that holds nothing but a devmode pointer, so
// PRINTER_INFO_9W serves for either. Level 8 sets the default of all users, level 9 that of the
// current one.
bool SetDefaultDevmode(const SamplePrinter& printer, DWORD level, short copies) {
    struct {
        // The private bytes must follow the public part directly. dmDriverExtra announces four of
        // them, and as the public part has 220 bytes, they are found at offset 220 of the stored
        // devmode.
        DEVMODEW devmode{.dmSize = sizeof(DEVMODEW), .dmDriverExtra = 4};
        DWORD extra = 0x12345678;
    } block;
    block.devmode.dmCopies = copies;
    PRINTER_INFO_9W info{&block.devmode};
    return SetPrinterW(printer.handle(), level, reinterpret_cast<BYTE*>(&info), 0);
}

TEST(HostSupplement, EachPrinterHasItsOwnAccessList) {
    const SamplePrinter printer{L"NIHIL"};
    const SamplePrinter other{L"NIHIL"};
    printer.access().list = L"D:(A;;SWRC;;;WD)";
    EXPECT_EQ(AccessListOf(printer), L"D:(A;;SWRC;;;WD)");
    EXPECT_EQ(AccessListOf(other), host::DefaultAccessList());

    // A denied list is reported as the error 5, access denied, and not as an empty list.
    printer.access().listDenied = true;
    EXPECT_EQ(GetPrinterInfo3(printer.handle()).error(), 5u);
}

TEST(HostSupplement, APlainUserSetsOnlyTheOwnDefaultDevmode) {
    const SamplePrinter printer{L"NIHIL"};
    EXPECT_TRUE(SetDefaultDevmode(printer, 8, 2));
    EXPECT_TRUE(PerUserDevmode(printer).empty());

    // The switch acts on a printer that is already open: handle() has just set a level 8 devmode,
    // and the same call is refused from here on.
    printer.access().plainUser = true;
    EXPECT_EQ(OpenPrinterWith(printer.name(), PRINTER_ALL_ACCESS).error(), 5u);
    EXPECT_TRUE(OpenPrinterWith(printer.name(), PRINTER_ACCESS_USE));
    EXPECT_EQ(WritePrinterData(printer.handle(), L"Value", REG_DWORD, BytesOf(1)), 5u);
    EXPECT_FALSE(SetDefaultDevmode(printer, 8, 3));
    EXPECT_TRUE(SetDefaultDevmode(printer, 9, 4));

    // The number of copies tells the calls apart: 2 was stored for all users, 3 was refused, and 4
    // went to the current user alone.
    const auto info = GetPrinterInfo2(printer.handle());
    const ByteView global(reinterpret_cast<const BYTE*>(info.value()->pDevMode), sizeof(DEVMODEW));
    EXPECT_EQ(WordAt(global, offsetof(DEVMODEW, dmCopies)), 2);
    EXPECT_EQ(DwordAt(PerUserDevmode(printer), 220), 0x12345678u);
    EXPECT_EQ(PerUserDevmode(printer, kDevModePerUserList), PerUserDevmode(printer));
}

TEST(HostSupplement, TheLabelsOfEverySampleFollowTheBuiltInForms) {
    ASSERT_EQ(host::SampleModels().size(), 7u);
    for (const std::wstring& model : host::SampleModels()) {
        SCOPED_TRACE(testing::PrintToString(model));
        const SamplePrinter printer{model};
        EXPECT_THAT(printer.paperNames(),
                    ElementsAre(L"Label 100 x 60", L"Label 100 x 150", L"Label 50 x 30", L"Dispatch label 100 x 200"));
        const auto forms = ListForms(printer.handle());
        ASSERT_EQ(forms.value().items().size(), 120u);
        EXPECT_STREQ(forms->items()[8].pName, L"A4");
        // The four labels are the last of the 120 forms, so the first of them has the index 116.
        // Form sizes are in thousandths of a millimetre, which makes 100 x 60 mm 100000 x 60000.
        const FORM_INFO_1W& label = forms->items()[116];
        EXPECT_STREQ(label.pName, L"Label 100 x 60");
        EXPECT_EQ(std::pair(label.Size.cx, label.Size.cy), std::pair(100000L, 60000L));
    }
}

TEST(HostSupplement, AConnectionGoesByItsServersName) {
    const SamplePrinter printer{L"NIHIL", {.connection = true}};
    ASSERT_TRUE(printer.name().starts_with(L"\\\\srv\\"));
    // The printer is opened anew by its full name, so the server part has to be understood on the
    // way in as well as reported on the way out.
    const auto opened = OpenPrinterWith(printer.name(), PRINTER_ACCESS_USE);
    const auto info = GetPrinterInfo2(opened.value().get());
    EXPECT_EQ(info.value()->pPrinterName, printer.name());
    EXPECT_STREQ(info.value()->pServerName, L"\\\\srv");
    EXPECT_TRUE(info.value()->Attributes & PRINTER_ATTRIBUTE_NETWORK);
    EXPECT_EQ(GetPrinterInfo4(opened->get()).value()->pPrinterName, printer.name());
    EXPECT_TRUE(ListPorts(L"\\\\srv"));
}

TEST(HostSupplement, FontsAndDomainGroupsAreAsTheTestSays) {
    const SamplePrinter printer{L"NIHIL"};
    // The callback returns 0, which ends the enumeration and becomes its result. A result of 0
    // therefore means that the callback ran, and so that the face exists.
    const auto installed = [](const wchar_t* face) {
        const ScreenDC screen(GetDC(nullptr));
        const auto stop = [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM) { return 0; };
        return EnumFontFamiliesW(screen.get(), face, stop, 0) == 0;
    };
    EXPECT_TRUE(installed(L"ZT EAN 13"));
    // The assignment replaces the whole list, so the face found before is gone. Tahoma is found
    // without being listed.
    printer.computer().fonts = {L"EAN 13 KD"};
    EXPECT_FALSE(installed(L"ZT EAN 13"));
    EXPECT_TRUE(installed(L"EAN 13 KD"));
    EXPECT_TRUE(installed(L"Tahoma"));

    printer.computer().groups = {{L"Domain Users", {L"ada", L"ben"}}};
    BYTE* users = nullptr;
    DWORD count = 0;
    // Level 1 yields GROUP_USERS_INFO_1 records in a buffer that the call allocates and
    // NetApiBufferFree must release. One variable takes both the entries read and the total, which
    // are equal here.
    ASSERT_EQ(NetGroupGetUsers(nullptr, L"Domain Users", 1, &users, MAX_PREFERRED_LENGTH, &count, &count, nullptr), 0u);
    ASSERT_EQ(count, 2u);
    EXPECT_STREQ(reinterpret_cast<GROUP_USERS_INFO_1*>(users)[1].grui1_name, L"ben");
    NetApiBufferFree(users);
}

}  // namespace
}  // namespace zt
