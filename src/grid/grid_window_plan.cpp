#include "grid/grid_window_plan.h"

namespace quadrelle {

std::vector<PlannedGridWindow> PlanGridWindows(RunningState& state) {
  std::vector<PlannedGridWindow> plan;
  if (state.patterns.empty()) return plan;
  const auto slots = static_cast<std::size_t>(state.SlotCount());
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const int displayNumber = DisplayNumber(state.monitorSlots[slot]);
    state.appliedPatterns.FallBackToNone(displayNumber, state.patterns);
    const int position = state.appliedPatterns.ShownPosition(displayNumber);
    const bool listed = PatternAt(state.patterns, position) != nullptr;
    plan.push_back(PlannedGridWindow{slot, listed ? static_cast<std::size_t>(position) : 0});
  }
  return plan;
}

}  // namespace quadrelle
