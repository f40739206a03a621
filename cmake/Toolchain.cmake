# Compiler flags, ccache and sanitizers shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_compile_options(-Wall -Wextra)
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

# Debian's ld links faster with these; keeps CI within its budget.
add_link_options(-Wl,--as-needed)
