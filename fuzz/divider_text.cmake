# The divider text reader, checker and writer on arbitrary text, and the areas of what it reads.
quadrelle_add_fuzzer(divider_text_fuzzer ${CMAKE_CURRENT_LIST_DIR}/divider_text_fuzzer.cpp)
