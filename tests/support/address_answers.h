#pragma once

#include <future>

#include <vorndu/address_parse.h>

namespace test {

/// Returns when every address request made so far has been answered, or at once when requests are
/// being refused. It makes one more, for the position (0, 0): the stand-in answers them in order.
inline void AwaitAddressAnswers() {
    const auto onAnswer = [](int, const WCHAR*, const WCHAR*, long, void* param) CALLBACK {
        // Taken over, because the waiter may return before set_value does.
        std::promise<void>(std::move(*static_cast<std::promise<void>*>(param))).set_value();
    };
    std::promise<void> answered;
    const std::future<void> answer = answered.get_future();
    if (COMMONADDRPARSE_AddGPSAddressParse(onAnswer, &answered, 0, 0, 0) != 0)
        answer.wait();
}

}  // namespace test
