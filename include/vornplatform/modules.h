/// Shared libraries, by their Windows paths.
#pragma once

#include <vornplatform/types.h>

inline constexpr DWORD LOAD_WITH_ALTERED_SEARCH_PATH = 0x8;

/// An entry point, to be cast to its real type.
using FARPROC = void(WINAPI*)();

/// The flags have no effect: a library finds those that it needs through its own run path.
VORNPLATFORM_API HMODULE LoadLibraryExW(const WCHAR* path, HANDLE file, DWORD flags);
VORNPLATFORM_API FARPROC GetProcAddress(HMODULE module, const char* name);
VORNPLATFORM_API BOOL FreeLibrary(HMODULE module);

/// The full path of a module, or of the executable for a null one, cut to the buffer.
/// Answers its length, the capacity when it was cut, and 0 on failure.
VORNPLATFORM_API DWORD GetModuleFileNameW(HMODULE module, WCHAR* path, DWORD capacity);
