#include "grid/divider_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/divider_snapping.h"
#include "support/case_names.h"

namespace quadrelle {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

Divider Line(int x1, int y1, int x2, int y2) { return Divider{x1, y1, x2, y2, kDividerWhite, kPenSolid}; }

std::string Text(const std::vector<Divider>& dividers) {
  std::string text;
  for (const Divider& d : dividers) {
    text += "(" + std::to_string(d.x1) + "," + std::to_string(d.y1) + ")-(" + std::to_string(d.x2) + "," +
            std::to_string(d.y2) + ")";
  }
  return text;
}

// One step of a scripted edit.
struct Step {
  enum Kind { Drag, Press, Move, Release, Delete, FocusLost } kind;
  Point from{};
  Point to{};
};

Step Drag(int x1, int y1, int x2, int y2) { return Step{Step::Drag, {x1, y1}, {x2, y2}}; }
Step Press(int x, int y) { return Step{Step::Press, {x, y}, {}}; }
Step Move(int x, int y) { return Step{Step::Move, {x, y}, {}}; }
Step Release() { return Step{Step::Release, {}, {}}; }
Step Delete() { return Step{Step::Delete, {}, {}}; }
Step FocusLost() { return Step{Step::FocusLost, {}, {}}; }

void RunSteps(DividerEditor& editor, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Drag:
        editor.Press(step.from);
        editor.Move(step.to, true);
        editor.Release();
        break;
      case Step::Press:
        editor.Press(step.from);
        break;
      case Step::Move:
        editor.Move(step.from, true);
        break;
      case Step::Release:
        editor.Release();
        break;
      case Step::Delete:
        editor.DeleteSelected();
        break;
      case Step::FocusLost:
        editor.FocusLost();
        break;
    }
  }
}

struct EditCase {
  const char* what;
  std::vector<Divider> start;
  std::vector<Step> steps;
  std::vector<Divider> expected;
};

class DividerEditing : public testing::TestWithParam<EditCase> {};

TEST_P(DividerEditing, GivesTheExpectedDividers) {
  const EditCase& c = GetParam();
  DividerEditor editor(kWidth, kHeight);
  editor.Reset(c.start);
  RunSteps(editor, c.steps);
  std::vector<Divider> actual = editor.Dividers();
  for (Divider& d : actual) d.colour = kDividerWhite;  // the selection's colour is tested apart
  EXPECT_EQ(Text(actual), Text(c.expected)) << c.what;
}

const Divider kMiddleVertical = Line(960, 0, 960, 1080);
const Divider kRightHorizontal = Line(960, 300, 1920, 300);

INSTANTIATE_TEST_SUITE_P(
    Cases, DividerEditing,
    testing::Values(
        EditCase{"a flat drag gives a horizontal divider at the start height, edge to edge",
                 {}, {Drag(100, 500, 900, 520)}, {Line(0, 500, 1920, 500)}},
        EditCase{"a steep drag gives a vertical divider at the start x", {}, {Drag(500, 100, 520, 900)},
                 {Line(500, 0, 500, 1080)}},
        EditCase{"equal differences give a vertical divider", {}, {Drag(500, 100, 540, 140)},
                 {Line(500, 0, 500, 1080)}},
        EditCase{"a drag right to left is ordered", {}, {Drag(900, 500, 100, 520)}, {Line(0, 500, 1920, 500)}},
        EditCase{"a new divider stops at a perpendicular one", {kMiddleVertical}, {Drag(1000, 300, 1500, 320)},
                 {kMiddleVertical, kRightHorizontal}},
        EditCase{"a moved vertical divider takes the attached end with it",
                 {kMiddleVertical, kRightHorizontal}, {Press(960, 500), Move(700, 500), Release()},
                 {Line(700, 0, 700, 1080), Line(700, 300, 1920, 300)}},
        EditCase{"deleting a divider extends the one attached to it",
                 {Line(700, 0, 700, 1080), Line(700, 300, 1920, 300)}, {Press(700, 500), Release(), Delete()},
                 {Line(0, 300, 1920, 300)}},
        EditCase{"deleting a horizontal divider extends the verticals that ended on it",
                 {Line(0, 540, 1920, 540), Line(600, 0, 600, 540), Line(1200, 540, 1200, 1080)},
                 {Press(100, 540), Release(), Delete()}, {Line(600, 0, 600, 1080), Line(1200, 0, 1200, 1080)}},
        EditCase{"a click without dragging adds nothing", {}, {Drag(400, 400, 400, 400)}, {}},
        EditCase{"a drag shorter than 5 pixels both ways adds nothing", {}, {Drag(400, 400, 404, 396)}, {}},
        EditCase{"a drag of 5 pixels is long enough", {}, {Drag(400, 400, 400, 405)}, {Line(400, 0, 400, 1080)}},
        EditCase{"a press within 4 pixels takes the divider", {kMiddleVertical},
                 {Press(964, 200), Move(1200, 200), Release()}, {Line(1200, 0, 1200, 1080)}},
        EditCase{"a press 5 pixels away draws a new one", {kMiddleVertical}, {Drag(965, 200, 1300, 210)},
                 {kMiddleVertical, Line(960, 200, 1920, 200)}},
        EditCase{"the span's second end is outside it", {Line(960, 0, 960, 540)}, {Drag(958, 540, 958, 900)},
                 {Line(960, 0, 960, 540), Line(958, 0, 958, 1080)}},
        EditCase{"with six dividers a drag away from them draws nothing",
                 {Line(100, 0, 100, 1080), Line(200, 0, 200, 1080), Line(300, 0, 300, 1080), Line(400, 0, 400, 1080),
                  Line(500, 0, 500, 1080), Line(600, 0, 600, 1080)},
                 {Drag(1000, 100, 1000, 900)},
                 {Line(100, 0, 100, 1080), Line(200, 0, 200, 1080), Line(300, 0, 300, 1080), Line(400, 0, 400, 1080),
                  Line(500, 0, 500, 1080), Line(600, 0, 600, 1080)}},
        EditCase{"with six dividers a drag on one still moves it",
                 {Line(100, 0, 100, 1080), Line(200, 0, 200, 1080), Line(300, 0, 300, 1080), Line(400, 0, 400, 1080),
                  Line(500, 0, 500, 1080), Line(600, 0, 600, 1080)},
                 {Drag(600, 100, 1000, 100)},
                 {Line(100, 0, 100, 1080), Line(200, 0, 200, 1080), Line(300, 0, 300, 1080), Line(400, 0, 400, 1080),
                  Line(500, 0, 500, 1080), Line(1000, 0, 1000, 1080)}},
        EditCase{"a focus loss finishes the divider being drawn", {},
                 {Press(100, 500), Move(900, 520), FocusLost()}, {Line(0, 500, 1920, 500)}},
        EditCase{"a move outside the monitor is ignored", {}, {Press(100, 500), Move(2500, 900), Release()}, {}},
        EditCase{"the right edge counts as inside", {}, {Press(100, 500), Move(1920, 510), Release()},
                 {Line(0, 500, 1920, 500)}},
        EditCase{"a divider moved past the other end of an attached one turns it round",
                 {Line(500, 0, 500, 1080), Line(1500, 0, 1500, 1080), Line(500, 300, 1500, 300)},
                 {Press(500, 600), Move(1700, 600), Release()},
                 {Line(1700, 0, 1700, 1080), Line(1500, 0, 1500, 1080), Line(1500, 300, 1700, 300)}},
        EditCase{"a divider not touching the moved one stays",
                 {Line(960, 0, 960, 1080), Line(0, 500, 960, 500)}, {Press(400, 500), Move(400, 200), Release()},
                 {Line(960, 0, 960, 1080), Line(0, 200, 960, 200)}},
        EditCase{"a divider at the moved one's end does not follow it during the drag",
                 {Line(960, 500, 960, 1080), Line(960, 500, 1920, 500)}, {Press(1500, 500), Move(1500, 200)},
                 {Line(960, 500, 960, 1080), Line(960, 200, 1920, 200)}},
        EditCase{"... and the release closes it: no L corner where the two would meet",
                 {Line(960, 500, 960, 1080), Line(960, 500, 1920, 500)},
                 {Press(1500, 500), Move(1500, 200), Release()},
                 {Line(960, 0, 960, 1080), Line(960, 200, 1920, 200)}},
        EditCase{"a move that pulls a divider off another's end leaves no L corner",
                 {Line(985, 500, 1920, 500), Line(985, 500, 985, 1080), Line(0, 800, 1920, 800),
                  Line(985, 0, 985, 800)},
                 {Press(100, 800), Move(100, 450), Release()},
                 {Line(0, 500, 1920, 500), Line(985, 500, 985, 1080), Line(0, 450, 1920, 450),
                  Line(985, 0, 985, 450)}},
        EditCase{"[Delete] during a drag settles the move first, so nothing is left open",
                 {Line(960, 500, 960, 1080), Line(960, 500, 1920, 500)},
                 {Press(1500, 500), Move(1500, 200), Delete(), Release()}, {Line(960, 0, 960, 1080)}},
        EditCase{"a divider squeezed to no length and then freed by a delete is closed at both ends",
                 {Line(0, 100, 1920, 100), Line(0, 900, 1920, 900), Line(800, 100, 800, 900)},
                 {Press(300, 900), Move(300, 100), Release(), Delete(), Press(300, 100), Release(), Delete()},
                 {Line(800, 0, 800, 1080)}},
        EditCase{"a divider dragged onto another's line and deleted leaves no L corner behind",
                 {Line(0, 300, 1920, 300), Line(1200, 300, 1200, 1080), Line(0, 0, 0, 1080)},
                 {Press(2, 600), Move(1200, 600), Release(), Delete()},
                 {Line(0, 300, 1920, 300), Line(1200, 300, 1200, 1080)}},
        EditCase{"a delete still stops at two dividers that make one line",
                 {Line(1200, 0, 1200, 500), Line(1200, 500, 1200, 1080), Line(1500, 0, 1500, 1080),
                  Line(1500, 500, 1920, 500)},
                 {Press(1500, 200), Delete(), Release()},
                 {Line(1200, 0, 1200, 500), Line(1200, 500, 1200, 1080), Line(1200, 500, 1920, 500)}},
        EditCase{"deleting one half of a line leaves the other half closed",
                 {Line(0, 500, 900, 500), Line(900, 500, 1920, 500), Line(900, 500, 900, 1080)},
                 {Press(400, 500), Delete(), Release()},
                 {Line(0, 500, 1920, 500), Line(900, 500, 900, 1080)}},
        EditCase{"a press after a move whose release was lost snaps the move first",
                 {Line(960, 500, 960, 1080), Line(960, 500, 1920, 500)},
                 {Press(1500, 500), Move(1500, 200), Press(300, 300)},
                 {Line(960, 0, 960, 1080), Line(960, 200, 1920, 200), Line(300, 300, 300, 300)}},
        EditCase{"a second press without a release finishes the first divider", {},
                 {Press(100, 500), Move(900, 520), Press(300, 100), Move(310, 900), Release()},
                 {Line(0, 500, 1920, 500), Line(300, 0, 300, 1080)}}),
    test_names::CaseNamedBy<&EditCase::what>());

// The tolerances of a 96 DPI monitor whose drag distance was set to 16 pixels.
constexpr EditorTolerances kWideDragAt96Dpi{16, 16, 48};

class DividerEditingWithTolerances : public testing::TestWithParam<EditCase> {};

TEST_P(DividerEditingWithTolerances, GivesTheExpectedDividers) {
  const EditCase& c = GetParam();
  DividerEditor editor(kWidth, kHeight, kWideDragAt96Dpi);
  editor.Reset(c.start);
  RunSteps(editor, c.steps);
  std::vector<Divider> actual = editor.Dividers();
  for (Divider& d : actual) d.colour = kDividerWhite;
  EXPECT_EQ(Text(actual), Text(c.expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DividerEditingWithTolerances,
    testing::Values(
        EditCase{"a drag within the drag distance both ways is a click", {}, {Drag(400, 400, 410, 415)}, {}},
        EditCase{"a drag of the drag distance one way draws", {}, {Drag(400, 400, 405, 416)},
                 {Line(400, 0, 400, 1080)}},
        EditCase{"a press on a divider that moves less than the drag distance only selects it",
                 {kMiddleVertical}, {Press(962, 500), Move(975, 505), Release()}, {kMiddleVertical}},
        EditCase{"beyond the drag distance it moves to the cursor", {kMiddleVertical},
                 {Press(962, 500), Move(1100, 505), Release()}, {Line(1100, 0, 1100, 1080)}},
        EditCase{"a divider drawn 10 px beside another snaps onto it and adds nothing", {kMiddleVertical},
                 {Drag(970, 100, 975, 900)}, {kMiddleVertical}},
        EditCase{"47 px beside it still snaps", {kMiddleVertical}, {Drag(1007, 100, 1007, 900)}, {kMiddleVertical}},
        EditCase{"48 px beside it is an area of its own", {kMiddleVertical}, {Drag(1008, 100, 1008, 900)},
                 {kMiddleVertical, Line(1008, 0, 1008, 1080)}},
        EditCase{"a horizontal divider drawn near another snaps onto it", {Line(0, 500, 1920, 500)},
                 {Drag(100, 530, 900, 540)}, {Line(0, 500, 1920, 500)}},
        EditCase{"a divider drawn near the edge goes onto it and adds nothing", {}, {Drag(30, 100, 30, 900)}, {}},
        EditCase{"a parallel divider in another row does not pull it", {Line(0, 540, 1920, 540), Line(960, 0, 960, 540)},
                 {Drag(975, 700, 975, 1000)},
                 {Line(0, 540, 1920, 540), Line(960, 0, 960, 540), Line(975, 540, 975, 1080)}},
        EditCase{"a divider moved near another goes onto it and the attached one follows",
                 {Line(600, 0, 600, 1080), kMiddleVertical, kRightHorizontal},
                 {Press(960, 500), Move(620, 500), Release()},
                 {Line(600, 0, 600, 1080), Line(600, 300, 1920, 300)}},
        EditCase{"a divider moved onto a shorter one on its line takes its place",
                 {Line(0, 540, 1920, 540), Line(960, 0, 960, 540), Line(1100, 0, 1100, 1080)},
                 {Press(1100, 800), Move(975, 800), Release()},
                 {Line(0, 540, 1920, 540), Line(960, 0, 960, 1080)}},
        EditCase{"a divider moved near the edge goes onto it and is removed", {kMiddleVertical, kRightHorizontal},
                 {Press(960, 500), Move(20, 500), Release()}, {Line(0, 300, 1920, 300)}}));

TEST(DividerEditor, ADividerMovedNearTheEdgeShowsOnItDuringTheDrag) {
  DividerEditor editor(kWidth, kHeight, kWideDragAt96Dpi);
  editor.Reset({kMiddleVertical});
  editor.Press({960, 500});
  editor.Move({1890, 500}, true);
  EXPECT_EQ(Text(editor.Dividers()), Text({Line(1920, 0, 1920, 1080)}));
  editor.Move({1800, 500}, true);
  EXPECT_EQ(Text(editor.Dividers()), Text({Line(1800, 0, 1800, 1080)})) << "far enough away it lets go";
  editor.Release();
  EXPECT_EQ(editor.State(), EditState::Selected);
}

TEST(DividerEditor, TheSeventhDividerIsRefusedOnceTheDragBegins) {
  const std::vector<Divider> six{Line(100, 0, 100, 1080), Line(200, 0, 200, 1080), Line(300, 0, 300, 1080),
                                 Line(400, 0, 400, 1080), Line(500, 0, 500, 1080), Line(600, 0, 600, 1080)};
  DividerEditor editor(kWidth, kHeight, kWideDragAt96Dpi);
  editor.Reset(six);
  EXPECT_FALSE(editor.Press({1000, 500}).dividerLimitReached);
  EXPECT_FALSE(editor.Move({1005, 505}, true).dividerLimitReached) << "still a click";
  EXPECT_TRUE(editor.Move({1000, 900}, true).dividerLimitReached);
  EXPECT_FALSE(editor.Move({1000, 950}, true).dividerLimitReached) << "said once";
  editor.Release();
  EXPECT_EQ(editor.Dividers().size(), 6u);

  editor.Press({1000, 500});
  editor.Release();
  editor.Press({600, 500});
  EXPECT_FALSE(editor.Move({1000, 500}, true).dividerLimitReached) << "a move of one of them is no new divider";
}

TEST(DividerEditor, UnsavedChangesAreChangesOfPlaceOrNumber) {
  DividerEditor editor(kWidth, kHeight, kWideDragAt96Dpi);
  editor.Reset({kMiddleVertical, kRightHorizontal});
  EXPECT_FALSE(editor.HasUnsavedChanges());
  RunSteps(editor, {Press(960, 500), Release()});
  EXPECT_FALSE(editor.HasUnsavedChanges()) << "a selection only changes a colour";
  RunSteps(editor, {Drag(400, 400, 405, 405)});
  EXPECT_FALSE(editor.HasUnsavedChanges()) << "a click adds nothing";
  RunSteps(editor, {Press(960, 500), Move(700, 500), Move(960, 500), Release()});
  EXPECT_FALSE(editor.HasUnsavedChanges()) << "moved and put back";
  RunSteps(editor, {Press(960, 500), Move(700, 500)});
  EXPECT_TRUE(editor.HasUnsavedChanges()) << "during a move";
  editor.Release();
  editor.Reset(editor.Dividers());
  EXPECT_FALSE(editor.HasUnsavedChanges()) << "a Reset is the new saved state";
  RunSteps(editor, {Press(700, 500), Delete()});
  EXPECT_TRUE(editor.HasUnsavedChanges());
}

struct ToleranceCase {
  int dragWidth, dragHeight, dpi;
  EditorTolerances expected;
};

TEST(DividerEditor, TolerancesFollowTheSystemAndTheDpi) {
  for (const ToleranceCase& c : std::vector<ToleranceCase>{
           {4, 4, 96, {5, 5, 48}},       // never below the 5 pixels under which a drag was too short
           {20, 8, 96, {20, 8, 48}},     // the system's own distance where it is larger
           {4, 4, 144, {6, 6, 72}},      // 150 %
           {4, 4, 120, {5, 5, 60}},      // 125 %
           {16, 10, 192, {32, 20, 96}},  // 200 %
           {4, 4, 0, {5, 5, 48}},        // an unknown DPI counts as 96
       }) {
    const EditorTolerances t = TolerancesFor(c.dragWidth, c.dragHeight, c.dpi);
    EXPECT_EQ(t.dragWidth, c.expected.dragWidth) << c.dpi;
    EXPECT_EQ(t.dragHeight, c.expected.dragHeight) << c.dpi;
    EXPECT_EQ(t.minimumAreaWidth, c.expected.minimumAreaWidth) << c.dpi;
  }
}

TEST(DividerEditor, SelectionIsGreenAndMovesToTheNextPressedDivider) {
  DividerEditor editor(kWidth, kHeight);
  editor.Reset({kMiddleVertical, kRightHorizontal});
  editor.Press({960, 100});
  EXPECT_EQ(editor.State(), EditState::Selected);
  EXPECT_EQ(editor.Dividers()[0].colour, kDividerSelectedGreen);
  editor.Release();
  EXPECT_EQ(editor.State(), EditState::Selected) << "the selection stays after the release";
  editor.Press({1500, 302});
  EXPECT_EQ(editor.Dividers()[0].colour, kDividerWhite);
  EXPECT_EQ(editor.Dividers()[1].colour, kDividerSelectedGreen);
  editor.Release();
  editor.Press({100, 100});
  EXPECT_EQ(editor.Dividers()[1].colour, kDividerWhite) << "a press elsewhere drops the selection";
  EXPECT_EQ(editor.State(), EditState::Drawing);
}

TEST(DividerEditor, DeleteOnlyActsOnASelectedDivider) {
  DividerEditor editor(kWidth, kHeight);
  editor.Reset({kMiddleVertical});
  EXPECT_TRUE(editor.DeleteSelected().repaint.empty());
  editor.Press({100, 100});
  editor.DeleteSelected();
  editor.Release();
  EXPECT_EQ(editor.Dividers().size(), 1u);
}

TEST(DividerEditor, CursorShowsTheWayADividerMoves) {
  DividerEditor editor(kWidth, kHeight);
  editor.Reset({kMiddleVertical, kRightHorizontal});
  EXPECT_EQ(editor.Move({964, 100}, false).cursor, EditorCursor::SizeWE);
  EXPECT_EQ(editor.Move({965, 100}, false).cursor, EditorCursor::Pencil);
  EXPECT_EQ(editor.Move({1500, 296}, false).cursor, EditorCursor::SizeNS);
  EXPECT_EQ(editor.Move({962, 300}, false).cursor, EditorCursor::SizeNS) << "the last near divider decides";
  EXPECT_EQ(editor.Move({2000, 300}, false).cursor, EditorCursor::Unchanged) << "outside the monitor";
  EXPECT_EQ(editor.Press({1500, 300}).cursor, EditorCursor::SizeNS);
  EXPECT_EQ(editor.Move({1500, 400}, true).cursor, EditorCursor::SizeNS);
}

TEST(DividerEditor, CapturesOnPressAndReleasesOnReleaseAndFocusLoss) {
  DividerEditor editor(kWidth, kHeight);
  EXPECT_EQ(editor.Press({10, 10}).capture, MouseCapture::Take);
  EXPECT_EQ(editor.FocusLost().capture, MouseCapture::Release);
  EXPECT_EQ(editor.FocusLost().capture, MouseCapture::Unchanged) << "nothing being drawn";
  EXPECT_EQ(editor.Press({10, 10}).capture, MouseCapture::Take);
  EXPECT_EQ(editor.Release().capture, MouseCapture::Release);
}

bool Covers(const std::vector<Rect>& rects, Point p) {
  for (const Rect& r : rects) {
    if (r.Contains(p)) return true;
  }
  return false;
}

long long Area(const std::vector<Rect>& rects) {
  long long area = 0;
  for (const Rect& r : rects) area += static_cast<long long>(r.Width()) * r.Height();
  return area;
}

TEST(DividerEditorRepaint, CoversTheOldAndNewPlaceOfWhatMovedAndLittleElse) {
  constexpr int w = 3840;
  constexpr int h = 2160;
  DividerEditor editor(w, h);
  editor.Reset({Line(1920, 0, 1920, h), Line(1920, 1000, w, 1000), Line(0, 500, 1920, 500)});
  editor.Press({1920, 1500});
  const EditorFeedback step = editor.Move({1930, 1500}, true);
  EXPECT_TRUE(Covers(step.repaint, {1920, 10}));
  EXPECT_TRUE(Covers(step.repaint, {1930, 2000}));
  EXPECT_TRUE(Covers(step.repaint, {1925, 1000}));
  EXPECT_TRUE(Covers(step.repaint, {1921, 500})) << "the attached left horizontal's end moved";
  EXPECT_LT(Area(step.repaint), static_cast<long long>(w) * h / 20);
}

TEST(DividerEditorRepaint, ADiagonalDragRepaintsBoxesAlongTheLine) {
  constexpr int w = 3840;
  constexpr int h = 2160;
  DividerEditor editor(w, h);
  editor.Press({0, 0});
  const EditorFeedback step = editor.Move({3000, 2000}, true);
  EXPECT_TRUE(Covers(step.repaint, {1500, 1000}));
  EXPECT_TRUE(Covers(step.repaint, {3000, 2000}));
  EXPECT_LT(Area(step.repaint), 3000LL * 2000 / 20);
}

TEST(DividerEditorRepaint, ADeleteRepaintsOnlyWhatChanged) {
  DividerEditor editor(kWidth, kHeight);
  editor.Reset({Line(100, 0, 100, 1080), Line(960, 0, 960, 1080), Line(1500, 0, 1500, 1080)});
  editor.Press({100, 500});
  editor.Release();
  const EditorFeedback step = editor.DeleteSelected();
  EXPECT_TRUE(Covers(step.repaint, {100, 500}));
  EXPECT_FALSE(Covers(step.repaint, {960, 500})) << "the later dividers did not change";
}

struct SnapCase {
  const char* what;
  std::vector<Divider> dividers;
  int left, right, up, down;  // at (1000, 300)
};

class DividerSnapping : public testing::TestWithParam<SnapCase> {};

TEST_P(DividerSnapping, StopsAtTheNearestPerpendicularDividerOrTheEdge) {
  const SnapCase& c = GetParam();
  EXPECT_EQ(SnapLeft(c.dividers, 1000, 300), c.left) << c.what;
  EXPECT_EQ(SnapRight(c.dividers, 1000, 300, kWidth), c.right) << c.what;
  EXPECT_EQ(SnapUp(c.dividers, 1000, 300), c.up) << c.what;
  EXPECT_EQ(SnapDown(c.dividers, 1000, 300, kHeight), c.down) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DividerSnapping,
    testing::Values(SnapCase{"no dividers: the edges", {}, 0, 1920, 0, 1080},
                    SnapCase{"the nearest on each side",
                             {Line(500, 0, 500, 1080), Line(800, 0, 800, 1080), Line(1200, 0, 1200, 1080),
                              Line(0, 100, 1920, 100), Line(0, 700, 1920, 700)},
                             800, 1200, 100, 700},
                    SnapCase{"a divider exactly at the point wins both ways",
                             {Line(1000, 0, 1000, 1080), Line(0, 300, 1920, 300)}, 1000, 1000, 300, 300},
                    SnapCase{"a span's second end is excluded, its first included",
                             {Line(900, 0, 900, 300), Line(1100, 300, 1100, 1080), Line(0, 50, 1000, 50),
                              Line(1000, 900, 1920, 900)},
                             0, 1100, 0, 900},
                    SnapCase{"slanted dividers are ignored", {Line(900, 0, 950, 1080)}, 0, 1920, 0, 1080}),
    test_names::CaseNamedBy<&SnapCase::what>());

TEST(SaveMenu, OffersSaveForUserPatternsAndSaveAsWhileThereIsRoom) {
  EXPECT_EQ(SaveMenuMode(3, 13), 0);
  EXPECT_EQ(SaveMenuMode(9, 13), 1);
  EXPECT_EQ(SaveMenuMode(7, 12), 2);
  EXPECT_EQ(SaveMenuMode(8, 9), 3);
  EXPECT_TRUE(SaveMenuOffersSave(1));
  EXPECT_FALSE(SaveMenuOffersSave(2));
  EXPECT_TRUE(SaveMenuOffersSaveAs(2));
  EXPECT_FALSE(SaveMenuOffersSaveAs(1));
}

}  // namespace
}  // namespace quadrelle
