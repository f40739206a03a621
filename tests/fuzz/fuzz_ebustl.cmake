shotmark_add_fuzz_target(fuzz_ebustl
    SOURCE ${CMAKE_CURRENT_LIST_DIR}/fuzz_ebustl.cpp
    DEPS shotmark_formats
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/ebustl)
