#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid/fake_grid_overlay.h"
#include "placement/window_system.h"

// A desktop of top-level windows that records what was done to them (moves, restores, the
// foreground, sleeps) in a journal, and counts the questions asked about them.

namespace quadrelle::testing {

struct FakeWindow {
  WindowId id = kNoWindow;
  std::u16string appName;  // empty: the process is not in the snapshot
  std::u16string className = u"AppWindowClass";
  std::uint32_t style = kStyleSystemMenu | kStyleSizingFrame;
  bool visible = true;
  bool maximized = false;
  bool minimized = false;
  bool topLevel = true;  // false: a window inside another window
  bool beingMoved = false;  // its move loop still runs
  // What FrameOf tells: by default no visible frame and no minimum size, so that the window is
  // fitted by its rectangle.
  WindowFrame frame;
  // What a browser window answers when asked for its address; none: it does not answer.
  std::optional<std::u16string> address = std::u16string();
};

class FakeWindowSystem : public WindowSystem {
 public:
  explicit FakeWindowSystem(Journal& journal) : journal_(journal) {}

  std::vector<FakeWindow> windows;  // in the order the system reports them
  // The foreground window; the answers of foregroundAnswers come first, one a question.
  WindowId foreground = kNoWindow;
  std::vector<WindowId> foregroundAnswers;
  int queries = 0;  // questions asked about windows, of any kind
  int frameReads = 0;  // FrameOf questions: each asks the window's program for its minimum size

  FakeWindow& Add(WindowId id, const std::u16string& appName = u"") {
    windows.push_back(FakeWindow{});
    windows.back().id = id;
    windows.back().appName = appName;
    return windows.back();
  }
  FakeWindow& Window(WindowId id) {
    if (FakeWindow* window = Find(id)) return *window;
    throw std::out_of_range("no such test window");
  }
  void Close(WindowId id) {
    for (auto it = windows.begin(); it != windows.end(); ++it) {
      if (it->id == id) {
        windows.erase(it);
        return;
      }
    }
  }

  std::vector<WindowId> TopLevelWindows() override {
    ++queries;
    std::vector<WindowId> ids;
    for (const FakeWindow& w : windows) ids.push_back(w.id);
    return ids;
  }
  std::uint32_t Style(WindowId id) override { return ++queries, Find(id) ? Find(id)->style : 0; }
  bool IsVisible(WindowId id) override { return ++queries, Find(id) && Find(id)->visible; }
  bool IsTopLevel(WindowId id) override { return ++queries, Find(id) && Find(id)->topLevel; }
  std::u16string ClassName(WindowId id) override { return ++queries, Find(id) ? Find(id)->className : u""; }
  WindowId ForegroundWindow() override {
    ++queries;
    return foregroundCalls_ < foregroundAnswers.size() ? foregroundAnswers[foregroundCalls_++] : foreground;
  }
  bool IsMaximized(WindowId id) override { return ++queries, Find(id) && Find(id)->maximized; }
  bool IsMinimized(WindowId id) override { return ++queries, Find(id) && Find(id)->minimized; }
  bool Exists(WindowId id) override { return ++queries, Find(id) != nullptr; }
  bool IsBeingMoved(WindowId id) override { return ++queries, Find(id) && Find(id)->beingMoved; }
  WindowFrame FrameOf(WindowId id) override {
    ++queries;
    ++frameReads;
    return Find(id) ? Find(id)->frame : WindowFrame{};
  }

  void SetForeground(WindowId id) override { journal_.push_back("foreground " + std::to_string(id)); }
  void Restore(WindowId id) override {
    journal_.push_back("restore " + std::to_string(id));
    if (Find(id)) Find(id)->maximized = Find(id)->minimized = false;
  }
  void MoveWindow(WindowId id, const Rect& outer) override {
    journal_.push_back("move " + std::to_string(id) + " " + Text(outer));
  }
  void Sleep(unsigned milliseconds) override { journal_.push_back("sleep " + std::to_string(milliseconds)); }

 protected:
  FakeWindow* Find(WindowId id) {
    for (FakeWindow& w : windows) {
      if (w.id == id) return &w;
    }
    return nullptr;
  }

 private:
  Journal& journal_;
  std::size_t foregroundCalls_ = 0;
};

}  // namespace quadrelle::testing
