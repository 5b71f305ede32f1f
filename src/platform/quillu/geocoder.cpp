#include "geocoder.h"

#include "host_functions.h"

namespace quillu {

std::shared_ptr<Geocoder> Geocoder::Open() {
    auto geocoder = std::make_shared<Geocoder>();
    geocoder->m_thread = std::thread([geocoder] { geocoder->CompleteUntilClosed(); });
    return geocoder;
}

void Geocoder::SetCallback(MAP_GeocoderCB callback, void* user) {
    const std::lock_guard guard(m_lock);
    m_callback = callback;
    m_user = user;
}

bool Geocoder::Submit(Position position, void* request) {
    const std::lock_guard guard(m_lock);
    if (m_closing || m_callback == nullptr)
        return false;
    m_waiting.push_back({position, request, m_callback, m_user});
    m_changed.notify_one();
    return true;
}

void Geocoder::Close() {
    {
        const std::lock_guard guard(m_lock);
        m_closing = true;
        m_changed.notify_one();
    }
    if (m_thread.get_id() != std::this_thread::get_id()) {
        m_thread.join();
        return;
    }
    // Called from a completion, and a thread cannot wait for itself.
    CompleteUntilClosed();
    m_thread.detach();
}

void Geocoder::CompleteUntilClosed() {
    for (;;) {
        std::unique_lock guard(m_lock);
        m_changed.wait(guard, [this] { return m_closing || !m_waiting.empty(); });
        if (m_waiting.empty())
            return;
        const Request request = m_waiting.front();
        m_waiting.pop_front();
        const bool closing = m_closing;
        guard.unlock();

        // The host's function may be slow, and a long queue must not hold up the client's exit.
        const Place place = closing ? Place() : FindPlace(request.Where);
        const int found = place.Address.empty() ? 0 : 1;
        request.Callback(found, place.Address.c_str(), u"", request.Value, nullptr, request.User);
    }
}

}  // namespace quillu
