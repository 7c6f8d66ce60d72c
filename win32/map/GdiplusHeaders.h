#pragma once
// GDI+'s header with what it needs before it: the window types and COM's property ids.

// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
