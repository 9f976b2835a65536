# Area computation and divider text of the densest pattern.
quadrelle_add_benchmark(patterns_bench ${CMAKE_CURRENT_LIST_DIR}/patterns_bench.cpp)
