// Finding out at run time whether the system reports windows being shown and hidden.

#include "placement/event_detection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quadrelle {
namespace {

using Verdict = EventDetection::Verdict;

// Steps: 'S' a show event of window 1, 'H' a hide event, 'V' created window 1 seen visible
// without its event, 'W' created window 2 seen visible without its event, 'T' a tick.
struct DetectionCase {
  const char* title;
  std::string steps;
  Verdict verdict;
  bool waiting;  // ticks are needed to come to a verdict
};

class EventDetectionRule : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(EventDetectionRule, ComesToItsVerdictFromWhatHappened) {
  EventDetection detection;
  for (const char step : GetParam().steps) {
    switch (step) {
      case 'S': detection.EventArrivedFor(1); break;
      case 'H': detection.EventArrived(); break;
      case 'V': detection.SeenWithoutEvent(1); break;
      case 'W': detection.SeenWithoutEvent(2); break;
      default: detection.Tick(); break;
    }
  }
  EXPECT_EQ(detection.verdict(), GetParam().verdict);
  EXPECT_EQ(detection.Waiting(), GetParam().waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventDetectionRule,
    ::testing::Values(DetectionCase{"nothing_happened", "TTTT", Verdict::Unknown, false},
                      DetectionCase{"a_show_event", "S", Verdict::Delivered, false},
                      DetectionCase{"a_hide_event", "H", Verdict::Delivered, false},
                      DetectionCase{"a_window_seen_visible_waits_for_its_event", "V", Verdict::Unknown, true},
                      DetectionCase{"the_show_event_comes_after_the_scan_saw_the_window", "VTS", Verdict::Delivered,
                                    false},
                      DetectionCase{"another_windows_event_also_tells", "VTH", Verdict::Delivered, false},
                      DetectionCase{"one_tick_is_too_soon_to_tell", "VT", Verdict::Unknown, true},
                      DetectionCase{"no_event_a_while_after", "VTT", Verdict::Missing, false},
                      DetectionCase{"the_first_silent_window_decides", "VTWT", Verdict::Missing, false},
                      DetectionCase{"an_event_after_all_ends_the_fall_back", "VTTS", Verdict::Delivered, false},
                      DetectionCase{"once_delivered_a_silent_window_is_late_not_missing", "SVTTT", Verdict::Delivered,
                                    false}),
    [](const ::testing::TestParamInfo<DetectionCase>& param) { return std::string(param.param.title); });

}  // namespace
}  // namespace quadrelle
