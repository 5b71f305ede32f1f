# vorndu_add_library(<name> HEADERS <folder under include/> EXPORTS <linker version script>)
#
# Declares one of the project's shared libraries, installed with its headers as vorndu::<name>.
# The version script keeps instances of the standard library's templates out of its exports.
function(vorndu_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS;EXPORTS" "")
    set(exports ${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXPORTS})

    add_library(${name} SHARED)
    add_library(vorndu::${name} ALIAS ${name})
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_link_options(${name} PRIVATE "LINKER:--version-script=${exports}")
    set_target_properties(${name} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        LINK_DEPENDS ${exports}
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib
        INSTALL_RPATH "$ORIGIN")

    install(TARGETS ${name} EXPORT vorndu-targets)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/${arg_HEADERS} TYPE INCLUDE)
endfunction()
