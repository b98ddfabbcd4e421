// The Windows headers, in the order they need.
#pragma once

// clang-format off
#include <windows.h>
#include <objbase.h>
#include <winspool.h>
#include <prsht.h>
#include <commctrl.h>
#include <winddiui.h>
// clang-format on
