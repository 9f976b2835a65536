# A full save's worth of keys written one by one and as one group, on a real folder.
quadrelle_add_benchmark(ini_writes_bench
  ${CMAKE_CURRENT_LIST_DIR}/ini_writes_bench.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/temp_folder.cpp
)
target_include_directories(ini_writes_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
