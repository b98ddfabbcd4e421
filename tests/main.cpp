#include <gmock/gmock.h>

#include "host/crash_report.h"
#include "platform/module.h"

int main(int argc, char** argv) {
    // The layers linked into this program find their resources in it.
    zt::ghModule = GetModuleHandleW(nullptr);
    host::EndProcessOnFault();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
