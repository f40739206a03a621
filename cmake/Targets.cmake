# Helpers that every folder uses to declare its targets.
#
#   shotmark_engine_library(name SOURCES ... DEPS ...)   plain C++, never Qt
#   shotmark_ui_library(name SOURCES ... DEPS ...)       Qt widgets, moc, shared precompiled header
#   shotmark_add_test(name [QT] SOURCES ... DEPS ...)    GoogleTest executable run by ctest (QT: widgets, moc)
#   shotmark_add_fuzz_target(name SOURCE f DEPS ... CORPUS dir)
#   shotmark_add_benchmark(name SOURCES ... DEPS ...)

set_property(GLOBAL PROPERTY SHOTMARK_ENGINE_TARGETS "")

# `make fuzz` builds only this: every fuzz target and what it links.
add_custom_target(fuzzers)

function(shotmark_add_subdirectory_if_present dir)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
        add_subdirectory(${dir})
    endif()
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, so new subsystems need no edit here.
function(shotmark_add_all_subdirectories)
    file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# Shared precompiled headers: each is compiled once in a carrier library and reused by every
# target of its kind. A reusing target must compile with the carrier's flags (-fPIC included),
# or GCC ignores the header (an error in CI, where -Winvalid-pch meets -Werror).
function(_shotmark_pch_carrier name header)
    add_library(${name} STATIC "${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/${header}")
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
endfunction()

_shotmark_pch_carrier(shotmark_engine_pch EnginePrecompiled.h nlohmann_json::nlohmann_json)

function(shotmark_engine_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_precompile_headers(${name} REUSE_FROM shotmark_engine_pch)
    set_property(GLOBAL APPEND PROPERTY SHOTMARK_ENGINE_TARGETS ${name})
endfunction()

add_library(shotmark_qt INTERFACE)
target_link_libraries(shotmark_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets)
# Qt's empty `emit` macro would swallow the engine's Signal::emit; UI code writes Q_EMIT.
target_compile_definitions(shotmark_qt INTERFACE QT_NO_EMIT)
_shotmark_pch_carrier(shotmark_qt_pch QtPrecompiled.h shotmark_qt nlohmann_json::nlohmann_json)
_shotmark_pch_carrier(shotmark_test_pch TestPrecompiled.h nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
_shotmark_pch_carrier(shotmark_qt_test_pch QtTestPrecompiled.h
    shotmark_qt nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)

# CI compiles the test programs themselves unoptimised: their sources are most of the build's
# compiler time, and the code they exercise lives in the optimised libraries. The sanitizers' build
# keeps -O1 everywhere, as their guidance advises.
set(SHOTMARK_TEST_COMPILE_OPTIONS "")
if(SHOTMARK_CI_BUILD AND NOT SHOTMARK_SANITIZE)
    set(SHOTMARK_TEST_COMPILE_OPTIONS -O0)
endif()
target_compile_options(shotmark_test_pch PRIVATE ${SHOTMARK_TEST_COMPILE_OPTIONS})
target_compile_options(shotmark_qt_test_pch PRIVATE ${SHOTMARK_TEST_COMPILE_OPTIONS})

# A source whose header declares a Q_OBJECT includes that header's moc output.
function(_shotmark_check_moc_included name)
    get_target_property(sources ${name} SOURCES)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        get_filename_component(base "${path}" NAME_WE)
        get_filename_component(folder "${path}" DIRECTORY)
        if(NOT EXISTS "${folder}/${base}.h")
            continue()
        endif()
        file(STRINGS "${folder}/${base}.h" declares REGEX "Q_OBJECT" LIMIT_COUNT 1)
        if(NOT declares)
            continue()
        endif()
        file(STRINGS "${path}" includes REGEX "#include \"moc_${base}\\.cpp\"" LIMIT_COUNT 1)
        if(NOT includes)
            message(FATAL_ERROR "${path} must end with #include \"moc_${base}.cpp\"")
        endif()
    endforeach()
endfunction()

# moc reads every header that a header includes, the standard library's among them; that is most of
# its time and changes nothing it writes. It runs without the compiler's own include folders.
function(_shotmark_configure_moc)
    get_target_property(moc Qt6::moc LOCATION)
    list(TRANSFORM CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES PREPEND "\"-I" OUTPUT_VARIABLE arguments)
    list(TRANSFORM arguments APPEND "\"")
    string(JOIN "|" SHOTMARK_SYSTEM_INCLUDE_ARGUMENTS ${arguments})
    set(SHOTMARK_MOC "${moc}")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/MocOwnHeaders.sh.in" "${CMAKE_BINARY_DIR}/moc-own-headers.sh" @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
_shotmark_configure_moc()

# Each source includes the moc output of its own header (`#include "moc_Name.cpp"` at its end), so
# that it is compiled inside the target's unity batch, beside Qt headers already parsed, instead of
# in a file of its own that parses them again. What is left to the target's own moc file (nothing,
# where every source does so) goes without a precompiled header: loading one costs about as much
# processor time as parsing the Qt headers it needs.
function(_shotmark_enable_automoc name)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE "${CMAKE_BINARY_DIR}/moc-own-headers.sh")
    _shotmark_check_moc_included(${name})
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp"
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(shotmark_ui_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    _shotmark_enable_automoc(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC shotmark_qt ${ARG_DEPS})
    target_precompile_headers(${name} REUSE_FROM shotmark_qt_pch)
endfunction()

function(shotmark_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} shotmark_test_support GTest::gtest GTest::gmock)
    # Position-independent and optimised like the carrier of its precompiled header.
    target_compile_options(${name} PRIVATE -fPIC ${SHOTMARK_TEST_COMPILE_OPTIONS})
    if(ARG_QT)
        _shotmark_enable_automoc(${name})
        target_link_libraries(${name} PRIVATE shotmark_qt_test_main shotmark_qt Qt6::Test)
        target_precompile_headers(${name} REUSE_FROM shotmark_qt_test_pch)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
        target_precompile_headers(${name} REUSE_FROM shotmark_test_pch)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    _shotmark_set_test_environment(${name} desktop)
endfunction()

# Widget tests run on an offscreen screen the size of a common desktop (tests/support/screens).
function(_shotmark_set_test_environment test screen)
    set(scratch "${CMAKE_BINARY_DIR}/test-home/${test}")
    set(platform "offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/screens/${screen}.json")
    set(environment "QT_QPA_PLATFORM=${platform};XDG_CONFIG_HOME=${scratch}/config;XDG_CACHE_HOME=${scratch}/cache;SHOTMARK_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output;SHOTMARK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    list(APPEND environment ${SHOTMARK_SANITIZER_ENVIRONMENT})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
endfunction()

# Runs the tests of `program` that `filter` names once more on another screen, such as a short one.
function(shotmark_add_screen_test program screen filter)
    set(test ${program}_on_${screen}_screen)
    add_test(NAME ${test} COMMAND ${program} --gtest_filter=${filter})
    _shotmark_set_test_environment(${test} ${screen})
endfunction()

# Without libFuzzer the target is a plain driver that replays its seed corpus.
function(shotmark_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCE})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    add_dependencies(fuzzers ${name})
    if(SHOTMARK_FUZZ)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(${name} PRIVATE shotmark_fuzz_driver)
        add_test(NAME ${name} COMMAND ${name} ${ARG_CORPUS})
        set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${SHOTMARK_SANITIZER_ENVIRONMENT}")
    endif()
endfunction()

function(shotmark_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    if(NOT TARGET benchmark::benchmark)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    # CI builds what it tests: benchmarks are built by `make bench`, within CI's processor budget.
    if(SHOTMARK_CI_BUILD)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    # All benchmark binaries side by side, where `make bench` finds them.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
    set_property(GLOBAL APPEND PROPERTY SHOTMARK_BENCHMARKS ${name})
endfunction()

# The engine never links Qt: walk every engine target's link closure.
function(_shotmark_collect_links target out)
    set(seen ${${out}})
    if(target IN_LIST seen OR NOT TARGET ${target})
        set(${out} ${seen} PARENT_SCOPE)
        return()
    endif()
    list(APPEND seen ${target})
    get_target_property(type ${target} TYPE)
    set(deps "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${target} LINK_LIBRARIES)
        if(direct)
            list(APPEND deps ${direct})
        endif()
    endif()
    get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
    if(iface)
        list(APPEND deps ${iface})
    endif()
    foreach(dep IN LISTS deps)
        if(dep MATCHES "^Qt6::|^Qt::|^shotmark_qt")
            message(FATAL_ERROR "Engine target links Qt through ${target}: ${dep}")
        endif()
        _shotmark_collect_links(${dep} seen)
    endforeach()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(shotmark_check_engine_targets_have_no_qt)
    get_property(engines GLOBAL PROPERTY SHOTMARK_ENGINE_TARGETS)
    foreach(target IN LISTS engines)
        set(seen "")
        _shotmark_collect_links(${target} seen)
    endforeach()
endfunction()
