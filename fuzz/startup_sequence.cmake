# Arbitrary bytes as Config.ini: the whole start-up sequence on a temporary folder, then a full
# save and the display-change sequences, with the loaded state checked against its limits.
quadrelle_add_fuzzer(startup_sequence_fuzzer
  ${CMAKE_CURRENT_LIST_DIR}/startup_sequence_fuzzer.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/fake_legacy_registry.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/fake_monitor_sources.cpp
)
target_include_directories(startup_sequence_fuzzer PRIVATE ${CMAKE_SOURCE_DIR}/tests)
