shotmark_add_fuzz_target(fuzz_writers
    SOURCE ${CMAKE_CURRENT_LIST_DIR}/fuzz_writers.cpp
    DEPS shotmark_formats
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/writers)
