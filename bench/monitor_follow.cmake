# A display change on which two monitors of ten swap their display numbers, with 100, 1,000 or
# 10,000 registrations: what following the monitors' identities costs.
quadrelle_add_benchmark(monitor_follow_bench ${CMAKE_CURRENT_LIST_DIR}/monitor_follow_bench.cpp)
