# What every target of the project is compiled with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Some classes are built into both libraries. Each library needs an instance of its own, and must
# really go when it is unloaded.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The x87 unit keeps extra digits, which changes printed speeds and truncated coordinates.
    add_compile_options(-msse2 -mfpmath=sse)
    add_compile_definitions(_FILE_OFFSET_BITS=64 _TIME_BITS=64)
endif()

set(VORNDU_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast -Wimplicit-fallthrough
    $<$<BOOL:${VORNDU_WERROR}>:-Werror>)
add_compile_options(${VORNDU_WARNINGS})
