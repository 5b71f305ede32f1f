/// What every public header of libvorndu stands on.
#pragma once

#include <vornplatform/vornplatform.h>

#if !defined(_WIN32)
#define VORNDU_API __attribute__((visibility("default")))
#elif defined(vorndu_EXPORTS)
#define VORNDU_API __declspec(dllexport)
#else
#define VORNDU_API __declspec(dllimport)
#endif
