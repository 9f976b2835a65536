# Library records, device names and stored registry values from arbitrary bytes: every reader
# stays inside its input and keeps its limits.
quadrelle_add_fuzzer(monitor_and_registry_values_fuzzer ${CMAKE_CURRENT_LIST_DIR}/monitor_and_registry_values_fuzzer.cpp)
