#include "model/xml_reader.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "model/xml/device_groups.h"
#include "model/xml/elements.h"
#include "model/xml/features_group.h"
#include "records/features.h"
#include "records/model_flags.h"
#include "support/text.h"
#include "tests/fixtures/stored_values.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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

// Where the lookup would take an element from a line other than its own, as "found above sought". It seeks a group by
// its opening tag from the top of the file, the items and values of a group by their opening tags below the group's,
// and the elements of an item by their bare name, in any text of the lines below the item's tag. So an element must
// stand above every other whose name contains its own: <Lift> below <LiftSpeed> would read the wrong line. Two of the
// items are sought by their bare names too.
std::vector<std::string> Misread(const XmlFile& xml) {
    static const std::set<std::wstring> kSoughtBare{L"Fonts/Variables", L"Printer/DeviceName"};
    static const std::wregex kTag(LR"(^\s*<(/?)([^<>/!?\s]+)>)");
    const std::vector<std::wstring>& lines = xml.Lines();
    std::vector<std::pair<std::wstring, size_t>> open;  // the group and item around a line, and the lines of their tags
    std::vector<std::wstring> paths(lines.size());      // of the element that opens on each line
    const auto what = [&](size_t line) { return paths[line].empty() ? lines[line] : paths[line]; };
    std::vector<std::string> misread;
    for (size_t line = 0; line < lines.size(); ++line) {
        std::wsmatch tag;
        if (!std::regex_search(lines[line], tag, kTag)) continue;
        const std::wstring name = tag[2];
        if (tag.length(1) > 0) {
            if (!open.empty() && open.back().first == name) open.pop_back();
            continue;
        }
        if (name == kRootElement) continue;
        for (const auto& outer : open) {
            paths[line] += outer.first + L'/';
        }
        paths[line] += name;
        if (open.size() <= 2) {
            const bool bare = open.size() == 2 || kSoughtBare.contains(paths[line]);
            const std::wstring sought = bare ? name : L"<" + name + L">";
            const size_t from = open.empty() ? 0 : open.back().second + 1;
            const auto holds = [&](const std::wstring& text) { return Contains(text, sought); };
            const size_t found = std::find_if(lines.begin() + from, lines.end(), holds) - lines.begin();
            if (found != line) misread.push_back(Narrow(what(found) + L" above " + what(line)));
        }
        if (!Contains(lines[line], L"</" + name + L">")) open.emplace_back(name, line);
    }
    return misread;
}

// A description is written by hand: the settings writer orders only the files that it writes. The samples are looked
// for beside the program, as the host does, so that a new one is checked too.
TEST(XmlReader, EachElementOfEverySampleIsTheFirstThatTheLookupFinds) {
    const std::vector<std::wstring> models = host::SampleModels();
    ASSERT_FALSE(models.empty());
    for (const std::wstring& model : models) {
        const std::string file = Narrow(model + L".XML");
        const XmlFile xml = OpenXML(host::ProgramDirectory() + L"\\samples\\" + model + L".XML");
        ASSERT_TRUE(xml.IsOpen()) << file;
        EXPECT_THAT(Misread(xml), IsEmpty()) << file;
    }
}

TEST(XmlReader, AnElementBelowOneThatContainsItsNameReadsAsZero) {
    const auto lift = [](const XmlFile& xml) {
        ZT_DEVMODE dm{.krmi_dwLift = 99};
        GetDeviceOptionsFromXML(xml, dm, DEVICE_OPTION_KRM_I);
        return dm.krmi_dwLift;
    };
    const auto iType = [](const char* first, const char* second) {
        return XmlFile(
            Format("<DeviceOptions>\n\t<iType>\n\t\t%s\n\t\t%s\n\t</iType>\n</DeviceOptions>\n", first, second));
    };
    const XmlFile right = iType("<Lift>35</Lift>", "<LiftSpeed>12</LiftSpeed>");
    EXPECT_THAT(Misread(right), IsEmpty());
    EXPECT_EQ(lift(right), 35u);
    const XmlFile wrong = iType("<LiftSpeed>12</LiftSpeed>", "<Lift>35</Lift>");
    EXPECT_THAT(Misread(wrong), ElementsAre("DeviceOptions/iType/LiftSpeed above DeviceOptions/iType/Lift"));
    EXPECT_EQ(lift(wrong), 0u);

    // An item is sought in its whole group, so an element of that name in an item above is taken for it, and the
    // item's elements are read from there on.
    const auto typeBit = [](const XmlFile& xml) {
        return GetFeaturesFromXML_new(xml)[FEATURE_PHOTOCELL] & PHOTOCELLFLAG_TYPE;
    };
    const char* const photocell = "<Photocell>\n<Type>1</Type>\n</Photocell>\n";
    const char* const dispenser = "<Dispenser>\n<Photocell>1</Photocell>\n<Type>0</Type>\n</Dispenser>\n";
    const XmlFile itemFirst(Format("<Features>\n%s%s</Features>\n", photocell, dispenser));
    EXPECT_THAT(Misread(itemFirst), IsEmpty());
    EXPECT_EQ(typeBit(itemFirst), PHOTOCELLFLAG_TYPE);
    const XmlFile itemBelow(Format("<Features>\n%s%s</Features>\n", dispenser, photocell));
    EXPECT_THAT(Misread(itemBelow), ElementsAre("Features/Dispenser/Photocell above Features/Photocell"));
    EXPECT_EQ(typeBit(itemBelow), 0u);
}

}  // namespace
}  // namespace zt
