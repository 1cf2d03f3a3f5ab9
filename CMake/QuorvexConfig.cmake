# find_package(Quorvex)                  gives Quorvex::Core and, if it was built, Quorvex::Ui
# find_package(Quorvex COMPONENTS Core)  gives Quorvex::Core alone, and looks for no GUI module of Qt

include(CMakeFindDependencyMacro)

find_dependency(Qt6 6.4 COMPONENTS Core Network)
find_dependency(ZLIB)
find_dependency(PkgConfig)
pkg_check_modules(QuorvexUnpackers REQUIRED IMPORTED_TARGET libbrotlidec libzstd)
include(${CMAKE_CURRENT_LIST_DIR}/QuorvexCoreTargets.cmake)
set(Quorvex_Core_FOUND TRUE)

set(_quorvex_ui_targets ${CMAKE_CURRENT_LIST_DIR}/QuorvexUiTargets.cmake)
if(EXISTS ${_quorvex_ui_targets} AND (NOT Quorvex_FIND_COMPONENTS OR "Ui" IN_LIST Quorvex_FIND_COMPONENTS))
    find_dependency(Qt6 6.4 COMPONENTS Widgets Svg WebEngineWidgets)
    pkg_check_modules(QuorvexPictureReaders REQUIRED IMPORTED_TARGET libjpeg>=2.1)
    include(${_quorvex_ui_targets})
    set(Quorvex_Ui_FOUND TRUE)
endif()

foreach(_quorvex_component IN LISTS Quorvex_FIND_COMPONENTS)
    if(Quorvex_FIND_REQUIRED_${_quorvex_component} AND NOT Quorvex_${_quorvex_component}_FOUND)
        set(Quorvex_FOUND FALSE)
        set(Quorvex_NOT_FOUND_MESSAGE "This installation of Quorvex has no component ${_quorvex_component}")
    endif()
endforeach()
