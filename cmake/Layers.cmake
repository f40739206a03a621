# The rooms of the code from top to bottom. A source file may include headers of its own room and of
# the rooms below it, never of a room above: the build stops on such an include, and on a folder of
# Shotmark/ that has no place here yet. Tests and benchmarks may include any room.
#
#   cmake -DROOT=<checkout> -P cmake/Layers.cmake     checks one tree
#   cmake -DSELF_TEST=<scratch folder> -P ...         checks that the check fails where it should

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

set(SHOTMARK_ROOMS
    Shotmark                # the entry point
    Shotmark/shell
    Shotmark/window
    Shotmark/toolbar
    Shotmark/timeline
    Shotmark/settings
    Shotmark/commands
    Shotmark/list
    Shotmark/windowmodel
    Shotmark/project
    Shotmark/export
    Shotmark/ai
    Shotmark/formats
    Shotmark/analysis
    Shotmark/look
    Shotmark/services
    Shotmark/norms
    Shotmark/document
    FramewrightPlayer
    FramewrightCore
    Platform
)
set(SHOTMARK_ROOM_TOPS Shotmark FramewrightPlayer FramewrightCore Platform)
set(SHOTMARK_ROOM_SUFFIXES h hpp cpp cc)
set(_shotmark_layers_file "${CMAKE_CURRENT_LIST_FILE}")

# The room a repo-relative path belongs to: Shotmark/<folder> for anything in a Shotmark subfolder,
# else its first folder. Empty for paths outside the rooms (tests, relative includes).
function(shotmark_room_of path out)
    string(REGEX MATCH "^[^/]+" top "${path}")
    set(room "")
    if(top IN_LIST SHOTMARK_ROOM_TOPS)
        set(room "${top}")
        if(top STREQUAL "Shotmark" AND path MATCHES "^Shotmark/([^/]+)/")
            set(room "Shotmark/${CMAKE_MATCH_1}")
        endif()
    endif()
    set(${out} "${room}" PARENT_SCOPE)
endfunction()

# Every source file of the rooms under root, repo-relative.
function(shotmark_room_sources root out)
    set(patterns "")
    foreach(top IN LISTS SHOTMARK_ROOM_TOPS)
        foreach(suffix IN LISTS SHOTMARK_ROOM_SUFFIXES)
            list(APPEND patterns "${root}/${top}/*.${suffix}")
        endforeach()
    endforeach()
    # Outside script mode the build lists the files again, so a new file is checked too.
    set(configure_depends "")
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set(configure_depends CONFIGURE_DEPENDS)
    endif()
    file(GLOB_RECURSE files ${configure_depends} RELATIVE "${root}" ${patterns})
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The includes of one file that run up the table (or name an unlisted room), as lines of a report.
function(_shotmark_upward_includes root file out)
    shotmark_room_of("${file}" room)
    list(FIND SHOTMARK_ROOMS "${room}" level)
    if(level EQUAL -1)
        set(${out} "${file}: its folder ${room} is not in the room table of cmake/Layers.cmake" PARENT_SCOPE)
        return()
    endif()
    set(faults "")
    file(STRINGS "${root}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
        shotmark_room_of("${header}" target)
        if(target STREQUAL "" OR target STREQUAL room)
            continue()
        endif()
        list(FIND SHOTMARK_ROOMS "${target}" target_level)
        if(target_level EQUAL -1)
            list(APPEND faults "${file}: includes ${header} from ${target}, which is not in the room table")
        elseif(target_level LESS level)
            list(APPEND faults "${file} (${room}) includes ${header} from the higher room ${target}")
        endif()
    endforeach()
    set(${out} "${faults}" PARENT_SCOPE)
endfunction()

function(shotmark_check_room_order root)
    shotmark_room_sources("${root}" files)
    set(faults "")
    foreach(file IN LISTS files)
        _shotmark_upward_includes("${root}" "${file}" found)
        list(APPEND faults ${found})
    endforeach()
    if(faults)
        list(JOIN faults "\n  " report)
        message(FATAL_ERROR "Includes against the room order (cmake/Layers.cmake):\n  ${report}")
    endif()
endfunction()

# Writes a small tree, runs the check on it and compares the outcome with what it should be.
function(_shotmark_room_case scratch name expect_failure expected_text)
    set(tree "${scratch}/${name}")
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/Shotmark/document/Entry.h" "#pragma once\n#include \"Platform/Signal.h\"\n")
    file(WRITE "${tree}/Shotmark/list/Row.h" "#pragma once\n#include \"Shotmark/document/Entry.h\"\n")
    file(WRITE "${tree}/Platform/Signal.h" "#pragma once\n")
    foreach(extra IN LISTS ARGN)
        string(REPLACE "=" ";" extra "${extra}")
        list(GET extra 0 path)
        list(GET extra 1 header)
        file(WRITE "${tree}/${path}" "#pragma once\n#include \"${header}\" // added\n")
    endforeach()
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${tree}" -P "${_shotmark_layers_file}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expect_failure AND result EQUAL 0)
        message(FATAL_ERROR "room check: case ${name} passed but should fail")
    elseif(NOT expect_failure AND NOT result EQUAL 0)
        message(FATAL_ERROR "room check: case ${name} failed but should pass:\n${output}")
    endif()
    string(FIND "${output}" "${expected_text}" at)
    if(expected_text AND at EQUAL -1)
        message(FATAL_ERROR "room check: case ${name} does not report \"${expected_text}\":\n${output}")
    endif()
endfunction()

function(shotmark_room_order_self_test scratch)
    _shotmark_room_case("${scratch}" downward FALSE "")
    _shotmark_room_case("${scratch}" upward TRUE
        "Shotmark/document/Bad.h (Shotmark/document) includes Shotmark/list/Row.h from the higher room Shotmark/list"
        "Shotmark/document/Bad.h=Shotmark/list/Row.h")
    _shotmark_room_case("${scratch}" engine_into_app TRUE "from the higher room Shotmark/document"
        "Platform/Bad.cpp=Shotmark/document/Entry.h")
    _shotmark_room_case("${scratch}" unlisted_folder TRUE "Shotmark/attic is not in the room table"
        "Shotmark/attic/Old.h=Shotmark/document/Entry.h")
    _shotmark_room_case("${scratch}" unlisted_header TRUE "from Shotmark/attic, which is not in the room table"
        "Shotmark/list/Bad.h=Shotmark/attic/Old.h")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    if(DEFINED SELF_TEST)
        shotmark_room_order_self_test("${SELF_TEST}")
    else()
        shotmark_check_room_order("${ROOT}")
    endif()
    return()
endif()

# In the project: the check runs on every build that changes a source file, and its test runs with the
# others.
shotmark_room_sources("${PROJECT_SOURCE_DIR}" shotmark_room_files)
list(TRANSFORM shotmark_room_files PREPEND "${PROJECT_SOURCE_DIR}/")
set(shotmark_room_stamp "${CMAKE_BINARY_DIR}/room-order.checked")
add_custom_command(OUTPUT "${shotmark_room_stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${PROJECT_SOURCE_DIR}" -P "${_shotmark_layers_file}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${shotmark_room_stamp}"
    DEPENDS "${_shotmark_layers_file}" ${shotmark_room_files}
    COMMENT "Checking that includes follow the room order"
    VERBATIM)
add_custom_target(shotmark_room_order ALL DEPENDS "${shotmark_room_stamp}")
add_test(NAME shotmark_room_order_self_test
    COMMAND "${CMAKE_COMMAND}" "-DSELF_TEST=${CMAKE_BINARY_DIR}/test-home/room-order" -P "${_shotmark_layers_file}")
