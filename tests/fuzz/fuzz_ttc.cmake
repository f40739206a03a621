shotmark_add_fuzz_target(fuzz_ttc
    SOURCE ${CMAKE_CURRENT_LIST_DIR}/fuzz_ttc.cpp
    DEPS shotmark_formats
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/ttc)
