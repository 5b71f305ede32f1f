/// Which convention a function was built with, as far as the machine can tell. Only 32 bits have
/// two: with stdcall the function takes its arguments off the stack, with the C one its caller
/// does.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace test {

#if defined(__i386__)

/// Calls the function with these 32-bit words as its arguments, and answers how many bytes of them
/// it took off the stack: all of them for stdcall, none for the C convention.
inline std::uint32_t StackBytesTakenBy(const void* function,
                                       std::initializer_list<std::uint32_t> arguments) {
    constexpr std::uint32_t kRoom = 32;  // A multiple of 16, so that the call keeps the alignment.
    std::array<std::uint32_t, kRoom / 4> words{};
    std::copy(arguments.begin(), arguments.end(), words.begin());
    const std::uint32_t* from = words.data();
    std::uint32_t left = 0;
    // The words are pushed from the last, so that the first lies lowest, where a callee looks.
    asm volatile(
        "movl %%esp, %%esi\n\t"
        "andl $-16, %%esp\n\t"
        "movl %%esp, %%edi\n\t"
        "pushl 28(%%eax)\n\t"
        "pushl 24(%%eax)\n\t"
        "pushl 20(%%eax)\n\t"
        "pushl 16(%%eax)\n\t"
        "pushl 12(%%eax)\n\t"
        "pushl 8(%%eax)\n\t"
        "pushl 4(%%eax)\n\t"
        "pushl (%%eax)\n\t"
        "call *%%edx\n\t"
        "movl %%edi, %%ecx\n\t"
        "subl %%esp, %%ecx\n\t"
        "movl %%esi, %%esp\n\t"
        : "=c"(left), "+a"(from), "+d"(function)
        :
        : "esi", "edi", "memory", "cc");
    return kRoom - left;
}

#endif

}  // namespace test
