#include "model/xml_reader.h"

#include <gmock/gmock.h>

#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

constexpr char kDescription[] =
    "<Printer>\r\r\n"
    "\t<MasterUnit>300</MasterUnit>\r\n"
    "\t<Open>12\r\n"
    "\t<Sign>a\xA7<b</Sign>\n"
    "</Printer>\n"
    "<Fonts> <OnRootLine>1</OnRootLine>\n"
    "\t<Variables> <!-- Style -->\r\r\n"
    "\t\t<S10>10</S10>\n"
    "\t\t<S1>1</S1>\n"
    "\t\t<DateString>=CL(0;0;1)<DD.MO.YYYY></DateString>\n"
    "\t\t<UserString>\xA7 3 \xE4</UserString>\n"
    "\t\t<Misclosed>7</Other>\n"
    "\t\t<Ident_Sign>\xC2\xA7</Ident_Sign>\n"
    "\t</Variables>\n"
    "\t<FontDlg>\n"
    "\t\t<Style>2</Style>\n"
    "</Fonts>\n"
    "<Fonts>\n"
    "\t<Second>1</Second>\n"
    "</Fonts>";

TEST(XmlReader, FindsValuesLineByLine) {
    const struct {
        const wchar_t* root;
        const wchar_t* item;
        const wchar_t* subItem;
        XmlStatus status;
        const wchar_t* text = L"";
    } cases[] = {
        {L"Printer", L"<MasterUnit>", L"", XmlStatus::Found, L"300"},
        {L"Printer", L"<Open>", L"", XmlStatus::Found, L"12\n"},
        {L"Printer", L"<Sign>", L"", XmlStatus::Found, L"a§<b"},
        {L"Fonts", L"<Variables>", L"S10", XmlStatus::Found, L"10"},
        {L"Fonts", L"<Variables>", L"S1", XmlStatus::Found, L""},
        {L"Fonts", L"Variables", L"DateString", XmlStatus::Found, L"=CL(0;0;1)<DD.MO.YYYY>"},
        {L"Fonts", L"Variables", L"UserString", XmlStatus::Found, L"§ 3 ä"},
        {L"Fonts", L"Variables", L"Misclosed", XmlStatus::Found, L"7"},
        {L"Fonts", L"Variables", L"Ident_Sign", XmlStatus::Found, L"§"},
        {L"Fonts", L"Variables", L"Style", XmlStatus::NoSubItem},
        {L"Fonts", L"<FontDlg>", L"Second", XmlStatus::NoSubItem},
        {L"Fonts", L"<Second>", L"", XmlStatus::NoItem},
        {L"Fonts", L"<OnRootLine>", L"", XmlStatus::NoItem},
        {L"fonts", L"<Variables>", L"", XmlStatus::NoRoot},
    };
    const XmlFile xml(kDescription);
    for (const auto& each : cases) {
        const XmlValue value = xml.ReadXML(each.root, each.item, each.subItem);
        EXPECT_EQ(value.status, each.status) << each.item << each.subItem;
        EXPECT_EQ(value.text, each.text) << each.item << each.subItem;
    }
}

TEST(XmlReader, ALongLineCountsAsPiecesOf259Characters) {
    const XmlFile xml("<G>\n<I>" + std::string(293, 'x') + "</I>\n</G>\n");
    EXPECT_EQ(xml.ReadXML(L"G", L"<I>").text, std::wstring(256, L'x'));
}

TEST(XmlReader, OpensTheDescriptionOfThePrintersModel) {
    const host::SamplePrinter printer(L"TRELL210");
    PutFile(printer.xmlPath(), kDescription);
    EXPECT_EQ(OpenXML(printer.handle()).ReadXML(L"Printer", L"<MasterUnit>").Number(), 300);
    {
        const KernelHandle editor(CreateFileW(printer.xmlPath().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(editor);
        EXPECT_EQ(OpenXML(printer.handle()).ReadXML(L"Printer", L"<MasterUnit>").Number(), 300);
    }

    PutPrinterText(printer, L"DriverName", L"ANOTHER");
    const XmlValue value = OpenXML(printer.handle()).ReadXML(L"Printer", L"<MasterUnit>");
    EXPECT_EQ(value.status, XmlStatus::NoFile);
    EXPECT_EQ(value.Number(), std::nullopt);
}

}  // namespace
}  // namespace zt
