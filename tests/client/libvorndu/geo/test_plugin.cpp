// A line plug-in. It delivers a line's records on a thread of its own, and only to a caller that
// opens the line, sets the record callback and then the message callback, all with one handle.

#include "test_plugin.h"

#include <map>
#include <mutex>
#include <thread>

#include <vornplatform/types.h>

#define ENTRY_POINT extern "C" __attribute__((visibility("default")))

namespace {

using RecordCallback = void(CALLBACK*)(const void* record, void* user);
using MessageCallback = void(CALLBACK*)(int, int, void* user);

struct Line {
    RecordCallback OnRecord = nullptr;
    void* User = nullptr;
    std::thread Delivery;
};

std::mutex g_lock;
std::map<int, Line> g_lines;

Line& LineOf(int handle) {
    const std::lock_guard guard(g_lock);
    return g_lines.at(handle);
}

void Deliver(const Line& line) {
    for (int n = 0; n < kRecordsPerLine; ++n) {
        TestRecord record;
        record.fill(static_cast<std::uint8_t>(n));
        line.OnRecord(record.data(), line.User);
    }
}

}  // namespace

#ifndef WITHOUT_INITIALIZE
ENTRY_POINT int WINAPI HTTP_Initialize() {
    return 0;
}
#endif

ENTRY_POINT int WINAPI HTTP_OpenLineInfo(int* handle) {
    const std::lock_guard guard(g_lock);
    *handle = static_cast<int>(g_lines.size()) + 1;
    g_lines.try_emplace(*handle);
    return 0;
}

ENTRY_POINT int WINAPI HTTP_SetLineGPSInfoCB(int handle, void* user, RecordCallback callback) {
    Line& line = LineOf(handle);
    line.OnRecord = callback;
    line.User = user;
    return 0;
}

ENTRY_POINT int WINAPI HTTP_SetGetLineMsgCB(int handle, void* user, MessageCallback callback) {
    callback(1, 2, user);
    Line& line = LineOf(handle);
    line.Delivery = std::thread([&line] { Deliver(line); });
    return 0;
}

ENTRY_POINT int WINAPI HTTP_CloseLineInfo(int handle) {
    LineOf(handle).Delivery.join();
    return 0;
}
