/// The handles through which clients hold devices, vehicles and groups.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include <vornplatform/vornplatform.h>

#include "foundation/exported_array.h"

static_assert(sizeof(long) == sizeof(void*));

inline long ToHandle(const CObject* object) {
    return reinterpret_cast<long>(object);
}

/// Null for handle 0. Any other handle is trusted to be an object of this class.
template <class Object>
Object* FromHandle(long handle) {
    return static_cast<Object*>(reinterpret_cast<CObject*>(handle));
}

/// Calls an operation of the handle's object. Handle 0 answers 0, null, or an empty text or record.
template <class Object, class Operation, class... Arguments>
auto CallOn(long handle, Operation operation, Arguments&&... arguments) {
    using Result = std::decay_t<std::invoke_result_t<Operation, Object&, Arguments...>>;
    if (handle == 0)
        return Result();
    return std::invoke(operation, *FromHandle<Object>(handle),
                       std::forward<Arguments>(arguments)...);
}

/// HandOutArray for a list of pointers to objects.
template <class Objects>
void HandOutHandles(const Objects& objects, long** out, int& count) {
    HandOutArray(objects, out, count,
                 [](long& handle, const CObject* object) { handle = ToHandle(object); });
}
