#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/ui/dialog.h"
#include "platform/win32/ui/message_loop.h"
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

TEST(MessageLoopRun, EndsWithTheQuitCode) {
  MessageLoop loop;
  PostQuitMessage(17);
  EXPECT_EQ(loop.Run(), 17);
}

}  // namespace
}  // namespace quadrelle::win32
