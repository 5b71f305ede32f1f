#include <mutex>

#include <vornplatform/debug_output.h>
#include <vornplatform/host.h>

namespace {

struct Debugger {
    std::recursive_mutex Mutex;
    std::function<void(const WCHAR*)> Listener;
};

Debugger& TheDebugger() {
    static auto& debugger = *new Debugger;  // Outlives the libraries' static objects.
    return debugger;
}

}  // namespace

void OutputDebugStringW(const WCHAR* text) {
    Debugger& debugger = TheDebugger();
    const std::lock_guard lock(debugger.Mutex);
    if (debugger.Listener && text != nullptr)
        debugger.Listener(text);
}

void host::SetDebugListener(std::function<void(const WCHAR* text)> listener) {
    Debugger& debugger = TheDebugger();
    const std::lock_guard lock(debugger.Mutex);
    debugger.Listener = std::move(listener);
}
