/*
 * Tests of SendPrinterCommand without any sheet. The fixture class fills the structures that the
 * function reads by hand, and Send passes them on with one fixed command. The jobs that reach the
 * printer's port are then compared whole, so the order of the parameters before the command counts
 * as much as their values.
 */
#include "printerpages/service/command_sender.h"

#include "tests/printerpages/service/service_fixture.h"

namespace zt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CommandSender : public testing::Test, public ServiceFixture {
protected:
    // The structures point at each other: context leads to ui, and ui leads to common. The last
    // link is set here, after the members have been initialised.
    CommandSender() : ServiceFixture(L"NIHIL") {
        ui.pOEMCUIPParam = &common;
        ui.param.prnInterface.dwSohEtb = 1;
        ui.param.SuppFeatures[2] = 0x1;
        ui.param.photocell.dwPhotocellType = 1;
    }

    bool Send() { return SendPrinterCommand(context, {"FF----r--------"}, &dm); }

    // The handle comes from the printer of the base class, which is constructed before this
    // member.
    OEMCUIPPARAM common{.hPrinter = printer.handle()};
    PRINTER_UI ui{};
    DEVICE_OPTIONS_UI context{.pPrinterUI = &ui};
    ZT_DEVMODE dm{};
};

TEST_F(CommandSender, PutsCodePageAndParametersBeforeTheCommand) {
    ChangeStored(printer, L"PrivateDevmode", [](Bytes& stored) { PutDword(stored, offsetof(ZT_DEVMODE, dwGap), 20); });
    const struct {
        WORD wCodepage;
        DWORD dwTransmitEtiParameter;
        // The code page is expected in front when it is not zero and dwTransmitEtiParameter is 0.
        // Its number is filled up with dashes to eight characters, so 9 gives 9------- and 16
        // gives 16------.
        std::string expected;
    } cases[] = {{0, 0, ""}, {9, 0, "^FCCN--r9-------_"}, {16, 0, "^FCCN--r16------_"}, {16, 1, ""}};
    for (const auto& [wCodepage, dwTransmitEtiParameter, expected] : cases) {
        dm.wCodepage = wCodepage;
        ui.param.prnInterface.dwTransmitEtiParameter = dwTransmitEtiParameter;
        EXPECT_TRUE(Send());
        EXPECT_THAT(TakeJobs(),
                    ElementsAre(expected + "^FCDE--r1-------_^FCDA--r0-------_^FCCJ--r1-------_^FCCL--r0006000-_"
                                           "^FCCM--r00200---_^FCCO--r0010000-_^FF----r--------_"));
    }
}

TEST_F(CommandSender, SendsNoCommandWithoutItsParameters) {
    {
        int writes = 0;
        // The first write fails and later ones would pass. A sender that went on after the failure
        // would therefore leave bytes in the job, which has to stay empty.
        const auto refusal = REDIRECT_IMPORT(
            WritePrinter, [&](auto previous, auto... arguments) { return ++writes > 1 && previous(arguments...); });
        EXPECT_FALSE(Send());
        EXPECT_THAT(TakeJobs(), ElementsAre(""));
    }
    RemovePrinterData(printer, L"PrivateDevmode");
    EXPECT_FALSE(Send());
    // Without the stored record no job is begun, which differs from the single empty job above.
    EXPECT_THAT(TakeJobs(), IsEmpty());
    EXPECT_EQ(openJobs, 0);
}

}  // namespace
}  // namespace zt
