shotmark_add_fuzz_target(fuzz_srt
    SOURCE ${CMAKE_CURRENT_LIST_DIR}/fuzz_srt.cpp
    DEPS shotmark_formats
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/srt)
