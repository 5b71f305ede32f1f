# What find_package(vorndu) reads. The package needs no other, so its targets are all of it.

include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/vorndu)
install(EXPORT vorndu-targets FILE vorndu-config.cmake NAMESPACE vorndu::
        DESTINATION ${package_folder})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vorndu-config-version.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vorndu-config-version.cmake DESTINATION ${package_folder})
