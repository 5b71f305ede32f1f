#include "host_functions.h"

#include <memory>
#include <mutex>
#include <utility>

namespace quillu {
namespace {

/// A function that may be replaced while other threads are calling it.
template <class Function>
class Replaceable {
public:
    void Set(Function function) {
        auto replacement = function ? std::make_shared<Function>(std::move(function)) : nullptr;
        const std::lock_guard guard(m_lock);
        m_function.swap(replacement);
    }

    /// Null while there is none.
    std::shared_ptr<Function> Get() const {
        const std::lock_guard guard(m_lock);
        return m_function;
    }

private:
    mutable std::mutex m_lock;
    std::shared_ptr<Function> m_function;
};

// Built at load, not at first use, so that they outlive the libraries that link against this one.
Replaceable<ConversionFunction> g_convert;
Replaceable<AddressFunction> g_findPlace;

}  // namespace

void SetConversionFunction(ConversionFunction convert) {
    g_convert.Set(std::move(convert));
}

void SetAddressFunction(AddressFunction find) {
    g_findPlace.Set(std::move(find));
}

std::optional<Position> Convert(int fromSystem, Position position, int toSystem) {
    if (fromSystem == toSystem)
        return position;
    const auto convert = g_convert.Get();
    return convert ? (*convert)(fromSystem, position, toSystem) : std::nullopt;
}

Place FindPlace(Position position) {
    const auto find = g_findPlace.Get();
    return find ? (*find)(position) : Place();
}

}  // namespace quillu
