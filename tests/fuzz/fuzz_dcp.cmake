shotmark_add_fuzz_target(fuzz_dcp
    SOURCE ${CMAKE_CURRENT_LIST_DIR}/fuzz_dcp.cpp
    DEPS shotmark_formats
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/dcp)
