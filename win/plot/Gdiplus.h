#pragma once
// GDI+'s headers, after the two they need and do not include themselves.

// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
