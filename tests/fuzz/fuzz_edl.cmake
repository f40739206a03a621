shotmark_add_fuzz_target(fuzz_edl
    SOURCE ${CMAKE_CURRENT_LIST_DIR}/fuzz_edl.cpp
    DEPS shotmark_formats
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/edl)
