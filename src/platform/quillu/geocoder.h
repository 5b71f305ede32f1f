#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <quillu/stand_in.h>

namespace quillu {

/// A queue of address requests, and the thread that completes them in order.
class Geocoder {
public:
    /// The thread keeps the geocoder alive until it is closed.
    static std::shared_ptr<Geocoder> Open();

    void SetCallback(MAP_GeocoderCB callback, void* user);

    /// Refuses while there is no callback, and once Close has begun.
    bool Submit(Position position, void* request);

    /// Completes the waiting requests as not found, and ends the thread. To be called once.
    void Close();

private:
    struct Request {
        Position Where;
        void* Value;
        MAP_GeocoderCB Callback;
        void* User;
    };

    void CompleteUntilClosed();

    std::thread m_thread;
    std::mutex m_lock;  ///< Over everything below. Never held during a call out of the library.
    std::condition_variable m_changed;
    std::deque<Request> m_waiting;
    MAP_GeocoderCB m_callback = nullptr;
    void* m_user = nullptr;
    bool m_closing = false;
};

}  // namespace quillu
