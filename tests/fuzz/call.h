/// Tables of exports, which are called with arbitrary arguments of whatever types they take.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "fuzz/arguments.h"
#include "support/scratch_drive.h"

namespace fuzz {

/// One argument of a call. Each lies in a block of its own, so that AddressSanitizer sees a step
/// beyond it.
template <class Value>
struct Argument {
    Argument(Input& in, long /*handle*/) : Held(std::make_unique<Value>(Any<Value>(in))) {}
    Value& Get() { return *Held; }
    std::unique_ptr<Value> Held;
};

template <class Value>
struct Argument<Value*> : Argument<std::remove_const_t<Value>> {
    Argument(Input& in, long handle)
        : Argument<std::remove_const_t<Value>>(in, handle), IsNull(in.OneIn(32)) {}
    Value* Get() { return IsNull ? nullptr : this->Held.get(); }
    bool IsNull;
};

/// The place for an array that is handed out.
template <class Element>
struct Argument<Element**> {
    Argument(Input& /*in*/, long /*handle*/) {}
    Element** Get() { return &Array; }
    ~Argument() { LIBCOMMON_Release(Array); }
    Element* Array = nullptr;
};

template <class Character>
struct TextArgument {
    TextArgument(Input& in, std::basic_string_view<Character> text) {
        if (!in.OneIn(32)) {
            Held = std::make_unique<Character[]>(text.size() + 1);
            text.copy(Held.get(), text.size());
        }
    }
    const Character* Get() { return Held.get(); }
    std::unique_ptr<Character[]> Held;
};

template <>
struct Argument<const char*> : TextArgument<char> {
    Argument(Input& in, long /*handle*/) : TextArgument(in, in.Name()) {}
};

template <>
struct Argument<const WCHAR*> : TextArgument<WCHAR> {
    Argument(Input& in, long /*handle*/) : TextArgument(in, in.WideText().GetString()) {}
};

template <std::derived_from<CWnd> Control>
struct Argument<Control> {
    Argument(Input& /*in*/, long /*handle*/) { host::CreateControl(Held); }
    Control& Get() { return Held; }
    Control Held;
};

template <>
struct Argument<long> {
    Argument(Input& /*in*/, long handle) : Handle(handle) {}
    long Get() const { return Handle; }
    long Handle;
};

template <>
struct Argument<Input> {
    Argument(Input& in, long /*handle*/) : Source(in) {}
    Input& Get() { return Source; }
    Input& Source;
};

/// An export, or a lambda for one whose arguments depend on each other. A `long` parameter gets the
/// handle, and an `Input&` the input itself.
class Call {
public:
    template <class Function>
    Call(Function function)
        : m_call([function](Input& in, long handle) { Invoke(+function, in, handle); }) {}

    void operator()(Input& in, long handle = 0) const { m_call(in, handle); }

private:
    template <class Result, class... Parameters>
    static void Invoke(Result (*function)(Parameters...), [[maybe_unused]] Input& in,
                       [[maybe_unused]] long handle) {
        // Within braces the arguments are drawn from left to right.
        std::tuple arguments{
            std::make_unique<Argument<std::remove_cvref_t<Parameters>>>(in, handle)...};
        std::apply([&](auto&... argument) { function(argument->Get()...); }, arguments);
    }

    std::function<void(Input&, long)> m_call;
};

/// Of an export's overloads, the one with these parameters.
template <class... Parameters>
constexpr auto Overload = []<class Result>(Result (*function)(Parameters...)) { return function; };

using Calls = std::vector<Call>;

}  // namespace fuzz
