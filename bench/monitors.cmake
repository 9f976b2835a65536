# The monitor look-up that runs on every mouse move of a Shift-drag, and a whole enumeration
# of ten monitors through the system source.
quadrelle_add_benchmark(monitors_bench ${CMAKE_CURRENT_LIST_DIR}/monitors_bench.cpp)
