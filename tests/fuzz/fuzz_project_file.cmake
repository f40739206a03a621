shotmark_add_fuzz_target(fuzz_project_file
    SOURCE ${CMAKE_CURRENT_LIST_DIR}/fuzz_project_file.cpp
    DEPS shotmark_document
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/project_file)
