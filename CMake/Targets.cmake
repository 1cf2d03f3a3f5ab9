# What every target of the project has in common.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_EXTENSIONS OFF)

set(QUORVEX_CORE_HEADERS
    <algorithm> <chrono> <functional> <memory> <mutex> <optional> <variant> <vector>
    <QDateTime> <QJsonArray> <QJsonObject> <QList> <QMap> <QObject> <QPointer> <QString> <QUrl>)
set(QUORVEX_UI_HEADERS ${QUORVEX_CORE_HEADERS} <QBoxLayout> <QImage> <QLabel> <QLineEdit> <QPushButton> <QWidget>)

# Gives a target the project's language level and warnings, and the headers to precompile.
function(quorvex_configure target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" PRECOMPILE)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    # Designated initialisers leave optional members out on purpose.
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
    if(arg_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${arg_PRECOMPILE})
    endif()
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        UNITY_BUILD ${QUORVEX_UNITY_BUILD}
        UNITY_BUILD_MODE GROUP)
endfunction()

# Adds files of the calling folder to a target. They compile as one unit, so names that are private to a file
# must differ within the folder.
function(quorvex_sources target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${folder} group)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE files)
    target_sources(${target} PRIVATE ${files})
    set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
endfunction()
