# Compiler flags, ccache and sanitizers shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# CI builds everything once from nothing on a small machine: no debug information, files
# compiled in unity batches. Developers keep debug information and file-by-file rebuilds.
option(SHOTMARK_CI_BUILD "Build as CI does: no debug information, unity batches" OFF)
if(DEFINED ENV{CI})
    set(SHOTMARK_CI_BUILD ON)
endif()
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    if(SHOTMARK_CI_BUILD)
        # Release without its -O3: the tests run for seconds, the compiler would run for minutes.
        set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
        set(CMAKE_CXX_FLAGS_RELEASE "-O1 -DNDEBUG" CACHE STRING "" FORCE)
        set(CMAKE_C_FLAGS_RELEASE "-O1 -DNDEBUG" CACHE STRING "" FORCE)
    else()
        set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
    endif()
endif()
if(SHOTMARK_CI_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    # 0 puts each target in one batch: the least compiler time, and every name clash shows at once
    # instead of when a new file moves a batch's cut.
    set(SHOTMARK_UNITY_BATCH_SIZE 0 CACHE STRING "Sources per unity batch in the CI build (0: one per target)")
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${SHOTMARK_UNITY_BATCH_SIZE})
    # In a unity batch every source counts as an included header, so a test fixture in an
    # anonymous namespace would be reported as if a header leaked it; file-by-file builds keep
    # the warning.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

add_compile_options(-Wall -Wextra)
# Everywhere, so that every target compiles with the flags of the shared precompiled headers
# (libsecret's and glib's usage requirements add it to some).
add_compile_options(-pthread)
if(SHOTMARK_WERROR)
    add_compile_options(-Werror)
endif()

if(SHOTMARK_SANITIZE OR SHOTMARK_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
# Leaks that libraries keep on purpose until the process ends are listed, not hidden by leaving tests out.
if(SHOTMARK_SANITIZE)
    set(SHOTMARK_SANITIZER_ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1")
endif()
if(SHOTMARK_FUZZ)
    # Coverage feedback from the libraries under test, not only from the fuzz entry points.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Lets ccache cache what clang compiles with a precompiled header.
add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")

# Debian's ld links faster with these; keeps CI within its budget.
add_link_options(-Wl,--as-needed)
# lld links the test programs several times faster than ld.bfd.
find_program(SHOTMARK_LLD ld.lld)
if(SHOTMARK_LLD)
    add_link_options(-fuse-ld=lld)
endif()
