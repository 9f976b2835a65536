#include <gtest/gtest.h>

#include "placement/drag_out_restore.h"
#include "placement/fitted_windows.h"
#include "placement/full_screen_rule.h"
#include "placement/pattern_cycling.h"

namespace quadrelle {
namespace {

struct CycleCase {
  int current;
  int count;
  int steps;
  std::optional<int> expected;
};

// Eight built-in patterns ("None" at 0) and two of the user's: ten in all.
TEST(CycledPatternPosition, WrapsAroundAndSurvivesAChangedList) {
  const CycleCase cases[] = {
      {3, 10, 1, 4},    {3, 10, -1, 2},
      {9, 10, 1, 0},    // past the last user pattern comes "None"
      {0, 10, -1, 9},   // before "None" the last one
      {0, 10, 1, 1},    // "None" is one of the patterns shown
      {2, 10, 25, 7},   {2, 10, -23, 9},  // many notches at once
      {11, 10, 1, 0},   {11, 10, -1, 9},  // the shown pattern was deleted meanwhile
      {-1, 10, 1, 0},
      {11, 10, 0, std::nullopt},
      {0, 1, 1, 0},     {0, 1, -1, 0},  // only "None"
      {0, 0, 1, std::nullopt},
      {2147483647, 13, 1, 0}, {5, 13, -2147483647, 8},
  };
  for (const CycleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " of " << c.count << " by " << c.steps);
    EXPECT_EQ(CycledPatternPosition(c.current, c.count, c.steps), c.expected);
  }
}

TEST(WheelNotches, FineStepsAddUpAndATurnBackCancels) {
  WheelNotches wheel;
  EXPECT_EQ(wheel.Add(-120), -1);
  EXPECT_EQ(wheel.Add(40), 0);
  EXPECT_EQ(wheel.Add(40), 0);
  EXPECT_EQ(wheel.Add(40), 1);
  EXPECT_EQ(wheel.Add(360), 3);
  EXPECT_EQ(wheel.Add(-60), 0);
  EXPECT_EQ(wheel.Add(60), 0);  // the half notch back and forth is nothing
  EXPECT_EQ(wheel.Add(-100), 0);
  wheel.Reset();
  EXPECT_EQ(wheel.Add(-30), 0);
}

struct RestoreCase {
  const char* name;
  Size before;
  Rect now;
  Point cursor;
  Rect expected;
};

TEST(RestoredRectAtCursor, KeepsTheCursorOverTheTitleBar) {
  const RestoreCase cases[] = {
      {"a quarter along stays a quarter along", {800, 600}, {0, 0, 1920, 1080}, {480, 10}, {280, 0, 1080, 600}},
      {"the middle of a wide area", {400, 300}, {1000, 100, 2000, 1100}, {1500, 115}, {1300, 100, 1700, 400}},
      {"a window moved along by its loop", {640, 480}, {1960, 40, 3160, 1064}, {2560, 55}, {2240, 40, 2880, 520}},
      {"a cursor left of the window counts as its left edge", {600, 400}, {100, 100, 700, 700}, {50, 110}, {50, 100, 650, 500}},
      {"a restored window lower than the cursor's depth keeps the cursor over it",
       {300, 20}, {0, 0, 900, 900}, {300, 60}, {200, 41, 500, 61}},
      {"an empty remembered size becomes one pixel", {0, 0}, {0, 0, 100, 100}, {50, 5}, {50, 5, 51, 6}},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect restored = RestoredRectAtCursor(c.before, c.now, c.cursor);
    EXPECT_EQ(restored, c.expected);
    EXPECT_TRUE(restored.Contains(c.cursor) || c.cursor.x < c.now.left);
  }
}

TEST(IsDraggedOut, OnlyOnceTheWindowLeftItsFittedRectangle) {
  EXPECT_FALSE(IsDraggedOut({0, 0, 960, 1080}, {0, 0, 960, 1080}));
  EXPECT_TRUE(IsDraggedOut({0, 0, 960, 1080}, {5, 0, 965, 1080}));
}

struct FullScreenCase {
  const char* name;
  ForegroundFacts facts;
  bool expected;
};

TEST(IsFullScreen, CoversItsMonitorWithoutBeingAMaximisedWindow) {
  const Rect monitor{1920, 0, 3200, 1024};
  const FullScreenCase cases[] = {
      {"a game's popup window", {{1920, 0, 3200, 1024}, monitor, u"GameWindow", false, false}, true},
      {"a full-screen video larger than the monitor", {{1910, -10, 3210, 1034}, monitor, u"Video", false, false}, true},
      {"a maximised window where no task bar is", {{1912, -8, 3208, 1032}, monitor, u"Notepad", true, true}, false},
      {"a maximised window without caption", {{1920, 0, 3200, 1024}, monitor, u"Borderless", false, true}, true},
      {"a captioned window sized over the monitor", {{1920, 0, 3200, 1024}, monitor, u"Notepad", true, false}, true},
      {"one pixel short", {{1920, 0, 3199, 1024}, monitor, u"GameWindow", false, false}, false},
      {"on the other monitor", {{0, 0, 1920, 1080}, monitor, u"GameWindow", false, false}, false},
      {"the desktop", {{0, 0, 3200, 1080}, monitor, u"Progman", false, false}, false},
      {"the desktop's worker", {{0, 0, 3200, 1080}, monitor, u"WorkerW", false, false}, false},
      {"no monitor known", {{0, 0, 100, 100}, Rect{}, u"GameWindow", false, false}, false},
  };
  for (const FullScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsFullScreen(c.facts), c.expected);
  }
}

TEST(FittedWindows, KeepTheFirstSizeAndTheLastWindowOfEachArea) {
  FittedWindows fitted;
  fitted.Note(7, {1, 0}, {100, 100, 900, 700}, {0, 0, 960, 1080});
  fitted.Note(7, {1, 1}, {0, 0, 960, 1080}, {960, 0, 1920, 1080});
  fitted.Note(8, {1, 1}, {50, 50, 250, 250}, {960, 0, 1920, 1080});
  ASSERT_NE(fitted.Find(7), nullptr);
  EXPECT_EQ(fitted.Find(7)->sizeBefore, (Size{800, 600}));  // not the area's size of the first fit
  EXPECT_EQ(fitted.Find(7)->area, (AreaRef{1, 1}));
  EXPECT_EQ(fitted.LastFittedInto({1, 1}), 8u);
  EXPECT_EQ(fitted.LastFittedInto({1, 0}), 7u);  // left since, but still the last fitted there
  fitted.Forget(8);
  EXPECT_EQ(fitted.LastFittedInto({1, 1}), std::nullopt);
  fitted.Forget(7);
  EXPECT_EQ(fitted.LastFittedInto({1, 0}), std::nullopt);
  EXPECT_TRUE(fitted.All().empty());
}

}  // namespace
}  // namespace quadrelle
