#include <gmock/gmock.h>

#include "platform/guard.h"

namespace zt {
namespace {

// Every other test relies on this to show its faults.
TEST(CrashReport, AFaultEndsTheTestEvenUnderAHandler) {
    EXPECT_EXIT(RunsWithoutFault([] { __builtin_trap(); }), testing::ExitedWithCode(3), "FAULT 0xc000001d");
}

}  // namespace
}  // namespace zt
