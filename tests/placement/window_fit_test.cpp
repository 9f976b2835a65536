#include "placement/window_fit.h"

#include <climits>
#include <ostream>

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace quadrelle {

void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace {

const Rect kWork{0, 0, 1920, 1040};  // 1920 x 1080 with a task bar at the bottom
const Rect kLeftHalf{0, 0, 960, 1040};
const Rect kRightHalf{960, 0, 1920, 1040};

struct FrameCase {
  const char* what;
  Rect windowRect;
  std::optional<Rect> visibleFrame;
  Rect area;
  Rect expected;
};

class VisibleFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(VisibleFrameTest, FillsTheAreaWithTheVisibleFrame) {
  const FrameCase& c = GetParam();
  const Rect fitted = WindowRectForArea(c.area, kWork, WindowFrame{c.windowRect, c.visibleFrame, Size{}});
  EXPECT_EQ(fitted, c.expected) << c.what;
  // The visible frame, kept at the same distance from the rectangle, lands on the area.
  if (const auto margins = c.visibleFrame ? FrameMarginsOf(c.windowRect, *c.visibleFrame) : std::nullopt) {
    EXPECT_EQ((Rect{fitted.left + margins->left, fitted.top + margins->top, fitted.right - margins->right,
                    fitted.bottom - margins->bottom}),
              c.area)
        << c.what;
  }
}

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.what; }

INSTANTIATE_TEST_SUITE_P(
    Frames, VisibleFrameTest,
    ::testing::Values(
        FrameCase{"no invisible border", {100, 100, 740, 580}, Rect{100, 100, 740, 580}, kLeftHalf, kLeftHalf},
        FrameCase{"the usual 7-pixel borders left, right and bottom", {93, 100, 747, 587}, Rect{100, 100, 740, 580},
                  kRightHalf, {953, 0, 1927, 1047}},
        FrameCase{"the same window anywhere else on the screen", {-1500, 300, -846, 787},
                  Rect{-1493, 300, -853, 780}, kLeftHalf, {-7, 0, 967, 1047}},
        FrameCase{"asymmetric borders", {97, 99, 749, 585}, Rect{100, 100, 740, 580}, kLeftHalf, {-3, -1, 969, 1045}},
        FrameCase{"visible frame larger than the rectangle", {100, 100, 740, 580}, Rect{98, 96, 742, 581},
                  kRightHalf, {962, 4, 1918, 1039}},
        FrameCase{"no visible frame from the system", {93, 100, 747, 587}, std::nullopt, kLeftHalf, kLeftHalf},
        FrameCase{"an empty visible frame", {93, 100, 747, 587}, Rect{100, 100, 100, 580}, kLeftHalf, kLeftHalf},
        FrameCase{"an empty window rectangle", {100, 100, 100, 100}, Rect{100, 100, 740, 580}, kLeftHalf,
                  kLeftHalf}),
    test_names::CaseNamedBy<&FrameCase::what>());

TEST(FrameMarginsOf, KeepsExtremeCoordinatesInRange) {
  const auto margins = FrameMarginsOf(Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Rect{INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX});
  ASSERT_TRUE(margins.has_value());
  EXPECT_EQ(margins->left, INT_MAX);
  EXPECT_EQ(margins->right, 0);
  const Rect fitted = WindowRectForArea(Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kWork,
                                        WindowFrame{{0, 0, 10, 10}, Rect{-5, -5, 15, 15}, Size{INT_MAX, INT_MAX}});
  EXPECT_LE(fitted.left, fitted.right);
  EXPECT_LE(fitted.top, fitted.bottom);
}

struct MinimumCase {
  const char* what;
  Rect work;
  Rect area;
  Size minimum;
  FrameMargins margins;
  Rect expected;
};

class MinimumSizeTest : public ::testing::TestWithParam<MinimumCase> {};

TEST_P(MinimumSizeTest, KeepsTheMinimumSizeInsideTheWorkArea) {
  const MinimumCase& c = GetParam();
  // A window of 640 x 480 at (300,300) whose visible frame lies `margins` inside its rectangle.
  const Rect windowRect{300, 300, 940, 780};
  const Rect frame{300 + c.margins.left, 300 + c.margins.top, 940 - c.margins.right, 780 - c.margins.bottom};
  EXPECT_EQ(WindowRectForArea(c.area, c.work, WindowFrame{windowRect, frame, c.minimum}), c.expected) << c.what;
}

void PrintTo(const MinimumCase& c, std::ostream* out) { *out << c.what; }

const FrameMargins kNoBorder{};
const FrameMargins kUsualBorders{7, 0, 7, 7};

INSTANTIATE_TEST_SUITE_P(
    Minimums, MinimumSizeTest,
    ::testing::Values(
        MinimumCase{"smaller than the area: the area", kWork, kRightHalf, {300, 200}, kNoBorder, kRightHalf},
        MinimumCase{"exactly the area", kWork, kRightHalf, {960, 1040}, kNoBorder, kRightHalf},
        MinimumCase{"wider than the left half: grows to the right", kWork, kLeftHalf, {1200, 0}, kNoBorder,
                    {0, 0, 1200, 1040}},
        MinimumCase{"wider than the right half: moved back from the monitor's edge", kWork, kRightHalf, {1200, 0},
                    kNoBorder, {720, 0, 1920, 1040}},
        MinimumCase{"taller than the lower area: moved up from the task bar", kWork, {0, 540, 960, 1040}, {0, 700},
                    kNoBorder, {0, 340, 960, 1040}},
        MinimumCase{"wider and taller than the lower right quadrant", kWork, {960, 540, 1920, 1040}, {1000, 600},
                    kNoBorder, {920, 440, 1920, 1040}},
        MinimumCase{"wider than the work area: starts at its left edge", kWork, kRightHalf, {2500, 0}, kNoBorder,
                    {0, 0, 2500, 1040}},
        MinimumCase{"the minimum includes the invisible borders", kWork, kRightHalf, {1214, 0}, kUsualBorders,
                    {713, 0, 1927, 1047}},
        MinimumCase{"a minimum the borders alone reach is no minimum", kWork, kRightHalf, {14, 7}, kUsualBorders,
                    {953, 0, 1927, 1047}},
        MinimumCase{"second monitor with a task bar on the left", {1980, 0, 3200, 1024}, {2560, 0, 3200, 1024},
                    {1000, 0}, kNoBorder, {2200, 0, 3200, 1024}},
        MinimumCase{"wider than that work area: at the task bar's edge", {1980, 0, 3200, 1024},
                    {2560, 0, 3200, 1024}, {1300, 0}, kNoBorder, {1980, 0, 3280, 1024}},
        MinimumCase{"no work area known: kept at the area's corner", {}, kRightHalf, {1200, 0}, kNoBorder,
                    {960, 0, 2160, 1040}}),
    test_names::CaseNamedBy<&MinimumCase::what>());

}  // namespace
}  // namespace quadrelle
