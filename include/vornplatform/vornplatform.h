/// The part of Windows and of its class library that the client libraries call, on Linux.
/// Every name means what it means on Windows; the headers say only what is particular to this
/// layer. What Windows itself would supply to a client or a test is in host.h, which is not
/// included here.
#pragma once

#include <vornplatform/clock.h>
#include <vornplatform/code_pages.h>
#include <vornplatform/controls.h>
#include <vornplatform/debug_output.h>
#include <vornplatform/drawing.h>
#include <vornplatform/file_class.h>
#include <vornplatform/files.h>
#include <vornplatform/geometry.h>
#include <vornplatform/images.h>
#include <vornplatform/ini_files.h>
#include <vornplatform/last_error.h>
#include <vornplatform/modules.h>
#include <vornplatform/object.h>
#include <vornplatform/string_class.h>
#include <vornplatform/text_conversions.h>
#include <vornplatform/threads.h>
#include <vornplatform/types.h>
#include <vornplatform/win_app.h>
