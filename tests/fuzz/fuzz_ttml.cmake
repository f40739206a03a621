shotmark_add_fuzz_target(fuzz_ttml
    SOURCE ${CMAKE_CURRENT_LIST_DIR}/fuzz_ttml.cpp
    DEPS shotmark_formats
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/ttml)
