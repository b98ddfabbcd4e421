/*
 * Prints a report and ends the process as soon as a fault is raised. EndProcessOnFault registers
 * OnFirstChance, which sees exceptions before ordinary handlers do and passes on those not listed
 * in kFaults. For the others ReportAndEnd writes the place and the stack to stderr and doesn't
 * return.
 */
#include "host/crash_report.h"

#include <array>
#include <cstdio>
#include <span>

#include "platform/win32.h"

namespace host {
namespace {

// Differs from EXIT_FAILURE, so a fault can be told from a failure that main reports.
constexpr UINT kCrashStatus = 3;

// The checked build traps with an illegal instruction.
constexpr std::array<DWORD, 5> kFaults{EXCEPTION_ACCESS_VIOLATION, EXCEPTION_ILLEGAL_INSTRUCTION,
                                       EXCEPTION_INT_DIVIDE_BY_ZERO, EXCEPTION_INT_OVERFLOW, EXCEPTION_STACK_OVERFLOW};

// As a module and an offset, which "llvm-symbolizer --relative-address --obj" takes.
void PrintPlace(void* address) {
    MEMORY_BASIC_INFORMATION region{};
    // For code in a module the allocation base is also the module's handle: address 0x10001234 in
    // one loaded at 0x10000000 prints 0x1234.
    VirtualQuery(address, &region, sizeof region);
    std::array<char, MAX_PATH> module{};
    GetModuleFileNameA(static_cast<HMODULE>(region.AllocationBase), module.data(), module.size());
    fprintf(stderr, "    %s 0x%llx\n", module.data(),
            reinterpret_cast<UINT_PTR>(address) - reinterpret_cast<UINT_PTR>(region.AllocationBase));
}

LONG CALLBACK ReportAndEnd(EXCEPTION_POINTERS* exception) {
    // TerminateProcess flushes no streams, so earlier output would be lost without this.
    fflush(stdout);
    fprintf(stderr, "FAULT 0x%lx at\n", exception->ExceptionRecord->ExceptionCode);
    PrintPlace(exception->ExceptionRecord->ExceptionAddress);
    fputs("with the stack\n", stderr);
    std::array<void*, 24> stack{};
    const WORD depth = CaptureStackBackTrace(0, stack.size(), stack.data(), nullptr);
    for (void* address : std::span(stack).first(depth))
        PrintPlace(address);
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), kCrashStatus);
    return EXCEPTION_CONTINUE_SEARCH;
}

LONG CALLBACK OnFirstChance(EXCEPTION_POINTERS* exception) {
    // Exceptions thrown by C++ code aren't in the list and go on to their handlers.
    const bool fault = std::ranges::count(kFaults, exception->ExceptionRecord->ExceptionCode) > 0;
    return fault ? ReportAndEnd(exception) : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void EndProcessOnFault() {
    AddVectoredExceptionHandler(TRUE, OnFirstChance);
    SetErrorMode(SEM_NOGPFAULTERRORBOX);
}

}  // namespace host
