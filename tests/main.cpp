#include <gmock/gmock.h>

#include <cstdio>

#include "host/crash_report.h"
#include "platform/module.h"

int main(int argc, char** argv) {
    // Unbuffered, so that a test program that ran at all has said so, even if it ended abruptly.
    setvbuf(stdout, nullptr, _IONBF, 0);
    // The layers linked into this program find their resources in it.
    zt::ghModule = GetModuleHandleW(nullptr);
    host::EndProcessOnFault();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
