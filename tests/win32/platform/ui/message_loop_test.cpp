#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/ui/dialog.h"
#include "platform/win32/ui/message_loop.h"
#include "platform/win32/ui/running_handlers.h"
#include "ui_test_ids.h"

namespace quadrelle::win32 {
namespace {

using Log = std::vector<std::string>;

class RecordingFilter final : public MessageFilter {
 public:
  RecordingFilter(Log& log, std::string name, bool consumes) : log_(log), name_(std::move(name)), consumes_(consumes) {}
  bool PreTranslateMessage(MSG& /*message*/) override {
    log_.push_back(name_);
    return consumes_;
  }

 private:
  Log& log_;
  std::string name_;
  bool consumes_;
};

class CancelRecordingDialog final : public Dialog {
 public:
  explicit CancelRecordingDialog(Log& log) : Dialog(GetModuleHandleW(nullptr), IDD_TEST_DIALOG), log_(log) {}

 protected:
  void OnCancel() override { log_.push_back("cancel"); }

 private:
  Log& log_;
};

// The main dialog and another modeless dialog of the thread, both shown.
struct TwoDialogs : ::testing::Test {
  Log log;
  CancelRecordingDialog main{log};
  CancelRecordingDialog other{log};
  MessageLoop loop;

  void SetUp() override {
    ASSERT_TRUE(main.CreateModeless(nullptr));
    ASSERT_TRUE(other.CreateModeless(nullptr));
    ShowWindow(main.hwnd(), SW_SHOW);
    ShowWindow(other.hwnd(), SW_SHOW);
  }
  static MSG Escape(HWND to) {
    MSG message{};
    message.hwnd = to;
    message.message = WM_KEYDOWN;
    message.wParam = VK_ESCAPE;
    message.lParam = 1;
    return message;
  }
};

TEST_F(TwoDialogs, AWindowsOwnFilterComesFirstAndCanKeepTheMessageFromTheMainFilter) {
  RecordingFilter mainFilter(log, "main filter", false);
  RecordingFilter own(log, "own filter", true);
  loop.SetMainWindow(main.hwnd(), &mainFilter);
  loop.SetWindowFilter(other.hwnd(), &own);
  MSG message = Escape(other.Item(IDC_TEST_EDIT));
  EXPECT_TRUE(loop.PreTranslate(message));
  EXPECT_EQ(log, (Log{"own filter"}));
}

TEST_F(TwoDialogs, WhatTheOwnFilterLeavesGoesToTheMainFilterAndNotToTheDialogKeys) {
  RecordingFilter mainFilter(log, "main filter", false);
  RecordingFilter own(log, "own filter", false);
  loop.SetMainWindow(main.hwnd(), &mainFilter);
  loop.SetWindowFilter(other.hwnd(), &own);
  MSG message = Escape(other.Item(IDC_TEST_EDIT));
  EXPECT_FALSE(loop.PreTranslate(message));
  EXPECT_EQ(log, (Log{"own filter", "main filter"}));
}

TEST_F(TwoDialogs, ADialogWithoutItsOwnFilterTakesItsKeysBeforeTheMainFilter) {
  RecordingFilter mainFilter(log, "main filter", false);
  loop.SetMainWindow(main.hwnd(), &mainFilter);
  MSG message = Escape(other.Item(IDC_TEST_EDIT));
  EXPECT_TRUE(loop.PreTranslate(message));
  EXPECT_EQ(log, (Log{"cancel"})) << "[Esc] became the other dialog's Cancel";
}

TEST_F(TwoDialogs, TheMainWindowsKeysGoToTheMainFilterThenToItsDialogKeys) {
  RecordingFilter passing(log, "main filter", false);
  loop.SetMainWindow(main.hwnd(), &passing);
  MSG message = Escape(main.Item(IDC_TEST_EDIT));
  EXPECT_TRUE(loop.PreTranslate(message));
  EXPECT_EQ(log, (Log{"main filter", "cancel"}));

  log.clear();
  RecordingFilter consuming(log, "main filter", true);
  loop.SetMainWindow(main.hwnd(), &consuming);
  message = Escape(main.Item(IDC_TEST_EDIT));
  EXPECT_TRUE(loop.PreTranslate(message));
  EXPECT_EQ(log, (Log{"main filter"}));
}

TEST_F(TwoDialogs, ARemovedFilterIsNotAskedAgain) {
  RecordingFilter own(log, "own filter", true);
  loop.SetWindowFilter(other.hwnd(), &own);
  loop.RemoveWindowFilter(other.hwnd());
  MSG message = Escape(other.Item(IDC_TEST_EDIT));
  loop.PreTranslate(message);
  EXPECT_EQ(log, (Log{"cancel"}));
}

constexpr UINT kRecordMessage = WM_APP + 43;

// Records how many of the program's handlers run when its kRecordMessage arrives.
class HandlerCountingDialog final : public Dialog {
 public:
  HandlerCountingDialog() : Dialog(GetModuleHandleW(nullptr), IDD_TEST_DIALOG) {}
  std::vector<int> counts;

 protected:
  bool HandleMessage(UINT message, WPARAM, LPARAM, LRESULT&) override {
    if (message != kRecordMessage) return false;
    counts.push_back(RunningHandlers());
    return true;
  }
};

// Asks a question on every key, as the main dialog's [Esc] during an edit does: its nested loop
// delivers what was posted to `other` meanwhile (an "Exit" of the tray).
class AskingFilter final : public MessageFilter {
 public:
  explicit AskingFilter(HWND other) : other_(other) {}
  std::vector<int> counts;
  bool PreTranslateMessage(MSG& message) override {
    if (message.message != WM_KEYDOWN) return false;
    counts.push_back(RunningHandlers());
    PostMessageW(other_, kRecordMessage, 0, 0);
    MSG nested{};
    while (PeekMessageW(&nested, nullptr, 0, 0, PM_REMOVE) != FALSE) DispatchMessageW(&nested);
    return true;
  }

 private:
  HWND other_;
};

TEST_F(TwoDialogs, AFiltersNestedLoopRunsTheHandlersItDeliversToUnderTheFilter) {
  HandlerCountingDialog told;
  ASSERT_TRUE(told.CreateModeless(nullptr));
  AskingFilter asking(told.hwnd());
  loop.SetMainWindow(main.hwnd(), &asking);
  MSG message = Escape(main.Item(IDC_TEST_EDIT));
  EXPECT_TRUE(loop.PreTranslate(message));
  EXPECT_EQ(asking.counts, (std::vector<int>{1}));
  EXPECT_EQ(told.counts, (std::vector<int>{2})) << "a handler run from a filter's question runs under the filter";
  EXPECT_EQ(RunningHandlers(), 0);
}

TEST(MessageLoopRun, EndsWithTheQuitCode) {
  MessageLoop loop;
  PostQuitMessage(17);
  EXPECT_EQ(loop.Run(), 17);
}

}  // namespace
}  // namespace quadrelle::win32
