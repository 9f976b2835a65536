# The INI reader on arbitrary bytes in every encoding, with writes that must change only what they name.
quadrelle_add_fuzzer(ini_fuzzer ${CMAKE_CURRENT_LIST_DIR}/ini_fuzzer.cpp)
