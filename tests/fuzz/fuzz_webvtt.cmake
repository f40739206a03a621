shotmark_add_fuzz_target(fuzz_webvtt
    SOURCE ${CMAKE_CURRENT_LIST_DIR}/fuzz_webvtt.cpp
    DEPS shotmark_formats
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/webvtt)
