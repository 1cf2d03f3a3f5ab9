# `cmake --install` gives the package that `find_package(Quorvex)` finds.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvex)

# Each library has a targets file of its own, so that a host of Core alone needs no GUI module of Qt.
foreach(name IN ITEMS Core Ui)
    if(TARGET Quorvex${name})
        install(TARGETS Quorvex${name} EXPORT Quorvex${name}Targets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
        install(EXPORT Quorvex${name}Targets NAMESPACE Quorvex:: DESTINATION ${package_folder})
    endif()
endforeach()

install(DIRECTORY Include/Quorvex TYPE INCLUDE)
# Every text's key, for a translator to fill in and a host to load with a QTranslator.
install(FILES ${PROJECT_SOURCE_DIR}/Resources/Quorvex.ts DESTINATION ${CMAKE_INSTALL_DATADIR}/Quorvex)

write_basic_package_version_file(QuorvexConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES CMake/QuorvexConfig.cmake ${PROJECT_BINARY_DIR}/QuorvexConfigVersion.cmake DESTINATION ${package_folder})
