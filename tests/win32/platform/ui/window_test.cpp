#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/win32/ui/dialog.h"
#include "platform/win32/ui/running_handlers.h"
#include "platform/win32/ui/window.h"
#include "ui_test_ids.h"

namespace quadrelle::win32 {
namespace {

constexpr wchar_t kTestClass[] = L"QuadrelleWindowLayerTest";
constexpr UINT kThrowingMessage = WM_APP + 20;

class TestWindow : public Window {
 public:
  explicit TestWindow(std::vector<UINT>* seen = nullptr) : seen_(seen) {}
  ~TestWindow() override { Destroy(); }

  bool Make() {
    WindowClassDescription description;
    description.name = kTestClass;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    return RegisterWindowClass(instance, description) &&
           Create(instance, kTestClass, WS_EX_TOOLWINDOW, WS_POPUP, L"test", Rect{0, 0, 50, 50}, nullptr);
  }
  int destroyedCalls = 0;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (seen_ != nullptr && (message == WM_DESTROY || message == WM_APP)) seen_->push_back(message);
    if (message == kThrowingMessage) throw std::runtime_error("a handler failed");
    return DefaultProcessing(message, wParam, lParam);
  }
  void OnWindowDestroyed() override { ++destroyedCalls; }

 private:
  std::vector<UINT>* seen_;
};

TEST(WindowLifetime, TheObjectFollowsItsWindowFromCreationToDestruction) {
  std::vector<UINT> seen;
  TestWindow window(&seen);
  ASSERT_TRUE(window.Make());
  const HWND handle = window.hwnd();
  EXPECT_TRUE(window.Make() == false) << "one window per object";
  SendMessageW(handle, WM_APP, 0, 0);
  window.Destroy();
  EXPECT_EQ(IsWindow(handle), FALSE);
  EXPECT_EQ(window.hwnd(), nullptr);
  EXPECT_EQ(window.destroyedCalls, 1);
  EXPECT_EQ(seen, (std::vector<UINT>{WM_APP, WM_DESTROY}));
  EXPECT_TRUE(window.Make()) << "the class can be registered again and a new window made";
}

TEST(WindowLifetime, DeletingTheObjectDestroysItsWindow) {
  auto window = std::make_unique<TestWindow>();
  ASSERT_TRUE(window->Make());
  const HWND handle = window->hwnd();
  window.reset();
  EXPECT_EQ(IsWindow(handle), FALSE);
}

TEST(WindowLifetime, AnExceptionInAHandlerGetsTheDefaultProcessing) {
  TestWindow window;
  ASSERT_TRUE(window.Make());
  EXPECT_EQ(SendMessageW(window.hwnd(), kThrowingMessage, 0, 0), 0);
  EXPECT_NE(IsWindow(window.hwnd()), FALSE);
}

// A modal dialog whose loop deletes a window object, then ends: as when a display change
// destroys the grid windows while a message box of the program is open.
class DeletingDialog final : public Dialog {
 public:
  explicit DeletingDialog(std::unique_ptr<TestWindow>& victim)
      : Dialog(GetModuleHandleW(nullptr), IDD_TEST_DIALOG), victim_(victim) {}

 protected:
  bool OnInitDialog() override {
    PostMessageW(hwnd(), WM_APP + 30, 0, 0);
    return true;
  }
  bool HandleMessage(UINT message, WPARAM, LPARAM, LRESULT&) override {
    if (message != WM_APP + 30) return false;
    victim_.reset();
    EndModal(IDOK);
    return true;
  }

 private:
  std::unique_ptr<TestWindow>& victim_;
};

TEST(WindowLifetime, AWindowDeletedInsideANestedLoopIsGoneAndTheLoopEnds) {
  auto victim = std::make_unique<TestWindow>();
  ASSERT_TRUE(victim->Make());
  const HWND handle = victim->hwnd();
  // Messages still queued for the window when it goes must find no object.
  PostMessageW(handle, WM_APP, 0, 0);
  DeletingDialog dialog(victim);
  EXPECT_EQ(dialog.RunModal(nullptr), IDOK);
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(IsWindow(handle), FALSE);
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) DispatchMessageW(&message);
}

// Deletes itself once its window is gone, as a modeless dialog that owns itself does.
class SelfDeletingWindow final : public Window {
 public:
  explicit SelfDeletingWindow(bool& deleted) : deleted_(deleted) {}
  ~SelfDeletingWindow() override { deleted_ = true; }

 protected:
  void OnWindowDestroyed() override { delete this; }

 private:
  bool& deleted_;
};

TEST(WindowLifetime, AnObjectMayDeleteItselfWhenItsWindowIsGone) {
  bool deleted = false;
  auto* window = new SelfDeletingWindow(deleted);
  WindowClassDescription description;
  description.name = kTestClass;
  ASSERT_TRUE(RegisterWindowClass(GetModuleHandleW(nullptr), description));
  ASSERT_TRUE(window->Create(GetModuleHandleW(nullptr), kTestClass, WS_EX_TOOLWINDOW, WS_POPUP, L"self",
                             Rect{0, 0, 10, 10}, nullptr));
  DestroyWindow(window->hwnd());
  EXPECT_TRUE(deleted);
}

constexpr UINT kRecordMessage = WM_APP + 40;
constexpr UINT kAskMessage = WM_APP + 41;
constexpr UINT kEndMessage = WM_APP + 42;

// A question whose loop delivers a message to another window, then ends: as when the tray's
// "Exit" comes while a part of the main dialog asks the user something.
class QuestionDialog final : public Dialog {
 public:
  explicit QuestionDialog(HWND other) : Dialog(GetModuleHandleW(nullptr), IDD_TEST_DIALOG), other_(other) {}

 protected:
  bool OnInitDialog() override {
    PostMessageW(other_, kRecordMessage, 0, 0);
    PostMessageW(hwnd(), kEndMessage, 0, 0);
    return true;
  }
  bool HandleMessage(UINT message, WPARAM, LPARAM, LRESULT&) override {
    if (message != kEndMessage) return false;
    EndModal(IDOK);
    return true;
  }

 private:
  HWND other_;
};

// Records how many of the program's handlers run when its kRecordMessage arrives; its
// kAskMessage handler runs a QuestionDialog that sends kRecordMessage to `other`.
class HandlerCountingWindow final : public TestWindow {
 public:
  std::vector<int> counts;
  HWND other = nullptr;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kRecordMessage) {
      counts.push_back(RunningHandlers());
      return 0;
    }
    if (message == kAskMessage) {
      QuestionDialog question(other);
      question.RunModal(hwnd());
      return 0;
    }
    return TestWindow::HandleMessage(message, wParam, lParam);
  }
};

TEST(RunningHandlers, AHandlerInsideAnotherHandlersNestedLoopKnowsItIsNotAlone) {
  HandlerCountingWindow asking;
  HandlerCountingWindow told;
  ASSERT_TRUE(asking.Make());
  ASSERT_TRUE(told.Make());
  asking.other = told.hwnd();
  EXPECT_EQ(RunningHandlers(), 0);

  PostMessageW(told.hwnd(), kRecordMessage, 0, 0);
  PostMessageW(asking.hwnd(), kAskMessage, 0, 0);
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) DispatchMessageW(&message);

  // From the thread's own loop the handler runs alone; from the question's loop, inside the
  // asking window's handler, it runs under it.
  EXPECT_EQ(told.counts, (std::vector<int>{1, 2}));
  EXPECT_EQ(RunningHandlers(), 0);
  EXPECT_EQ(SendMessageW(told.hwnd(), kThrowingMessage, 0, 0), 0);
  EXPECT_EQ(RunningHandlers(), 0) << "a handler that threw is no longer counted";
}

}  // namespace
}  // namespace quadrelle::win32
