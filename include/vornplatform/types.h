/// The basic types, with the widths that they have on 32-bit Windows.
#pragma once

#include <cstddef>
#include <cstdint>

#define VORNPLATFORM_API __attribute__((visibility("default")))

/// Calling conventions. In 32 bits a function marked with either is stdcall, as Windows has it for
/// the exports that a client calls by name, their callbacks and thread routines: the function
/// removes its arguments from the stack. This layer's own functions keep the C convention, since a
/// port to Windows leaves them out. x86-64 has one convention, and ELF decorates no name.
#if defined(__i386__)
#define WINAPI __attribute__((stdcall))
#else
#define WINAPI
#endif
#define CALLBACK WINAPI

/// One UTF-16 code unit. Linux's wchar_t has 32 bits and is never used.
using WCHAR = char16_t;
/// A wide literal.
#define _T(text) u##text

using BOOL = int;
using BOOLEAN = unsigned char;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using ULONGLONG = std::uint64_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

using HANDLE = void*;
using HMODULE = struct ModuleObject*;
using HWND = struct WindowObject*;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

/// The characters in a path buffer, the terminator included.
inline constexpr int MAX_PATH = 260;

/// 0x00BBGGRR.
using COLORREF = DWORD;

/// Each component keeps its low eight bits.
constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
