#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/win32/ui/dialog.h"
#include "ui_test_ids.h"

namespace quadrelle::win32 {
namespace {

constexpr UINT kAnswerMessage = WM_APP + 1;
constexpr UINT kThrowingMessage = WM_APP + 2;

// A dialog whose handlers answer with known values and record what reached them.
class AnsweringDialog final : public Dialog {
 public:
  AnsweringDialog() : Dialog(GetModuleHandleW(nullptr), IDD_TEST_DIALOG) {}

  HBRUSH brush = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  std::vector<int> commands;  // the buttons' and menus' commands
  int notifications = 0;
  bool destroyedSeen = false;

 protected:
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/, LRESULT& result) override {
    switch (message) {
      case kAnswerMessage:
        result = static_cast<LRESULT>(wParam) * 2;
        return true;
      case kThrowingMessage:
        throw std::runtime_error("a handler failed");
      case WM_CTLCOLORDLG:
        result = reinterpret_cast<LRESULT>(brush);
        return true;
      default:
        return false;
    }
  }
  void OnCommand(int id, int notifyCode, HWND control) override {
    if (notifyCode == BN_CLICKED) commands.push_back(id);  // not the edit box's focus changes
    Dialog::OnCommand(id, notifyCode, control);
  }
  LRESULT OnNotify(const NMHDR& /*header*/) override {
    ++notifications;
    return 7;
  }
  void OnWindowDestroyed() override { destroyedSeen = true; }
};

TEST(DialogDispatch, HandledResultsReachTheSenderEachByItsOwnWay) {
  AnsweringDialog dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr));
  // Through DWLP_MSGRESULT.
  EXPECT_EQ(SendMessageW(dialog.hwnd(), kAnswerMessage, 21, 0), 42);
  NMHDR header{dialog.Item(IDC_TEST_EDIT), IDC_TEST_EDIT, 0};
  EXPECT_EQ(SendMessageW(dialog.hwnd(), WM_NOTIFY, IDC_TEST_EDIT, reinterpret_cast<LPARAM>(&header)), 7);
  EXPECT_EQ(dialog.notifications, 1);
  // The colour messages return their brush directly.
  EXPECT_EQ(SendMessageW(dialog.hwnd(), WM_CTLCOLORDLG, 0, 0), reinterpret_cast<LRESULT>(dialog.brush));
  // A message nobody handles gets the default dialog processing.
  EXPECT_EQ(SendMessageW(dialog.hwnd(), WM_APP + 3, 1, 1), 0);
}

TEST(DialogDispatch, AnExceptionInAHandlerDoesNotLeaveTheWindowProcedure) {
  AnsweringDialog dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr));
  EXPECT_EQ(SendMessageW(dialog.hwnd(), kThrowingMessage, 0, 0), 0);
  EXPECT_EQ(SendMessageW(dialog.hwnd(), kAnswerMessage, 2, 0), 4) << "the dialog still works";
}

TEST(ModelessDialog, OkAndCancelHideItAndTheWindowStaysUntilDestroyed) {
  AnsweringDialog dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr));
  ShowWindow(dialog.hwnd(), SW_SHOW);
  SendMessageW(dialog.hwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.Item(IDOK)));
  EXPECT_FALSE(dialog.IsVisible());
  ShowWindow(dialog.hwnd(), SW_SHOW);
  SendMessageW(dialog.hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_EQ(dialog.commands, (std::vector<int>{IDOK, IDCANCEL}));
  const HWND window = dialog.hwnd();
  EXPECT_NE(IsWindow(window), FALSE);
  EXPECT_FALSE(dialog.CreateModeless(nullptr)) << "one window per object";

  dialog.Destroy();
  EXPECT_EQ(IsWindow(window), FALSE);
  EXPECT_EQ(dialog.hwnd(), nullptr);
  EXPECT_TRUE(dialog.destroyedSeen);
}

// Ends itself from inside its own modal loop: by EndModal, or by destroying its window.
class SelfEndingDialog final : public Dialog {
 public:
  enum class Ending { EndModal, DestroyWindow };
  explicit SelfEndingDialog(Ending ending) : Dialog(GetModuleHandleW(nullptr), IDD_TEST_DIALOG), ending_(ending) {}
  bool wasModal = false;

 protected:
  bool OnInitDialog() override {
    wasModal = IsModal();
    PostMessageW(hwnd(), WM_APP + 9, 0, 0);  // handled once the modal loop runs
    return true;
  }
  bool HandleMessage(UINT message, WPARAM, LPARAM, LRESULT&) override {
    if (message != WM_APP + 9) return false;
    if (ending_ == Ending::EndModal) {
      EndModal(1234);
    } else {
      DestroyWindow(hwnd());
    }
    return true;
  }

 private:
  Ending ending_;
};

// A plain top-level window to own the modal dialogs.
HWND MakeOwner() {
  return CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

TEST(ModalDialog, ReturnsItsEndModalResultAndEnablesTheOwnerAgain) {
  const HWND owner = MakeOwner();
  ASSERT_NE(owner, nullptr);
  SelfEndingDialog dialog(SelfEndingDialog::Ending::EndModal);
  EXPECT_EQ(dialog.RunModal(owner), 1234);
  EXPECT_TRUE(dialog.wasModal);
  EXPECT_FALSE(dialog.IsModal());
  EXPECT_EQ(dialog.hwnd(), nullptr);
  EXPECT_NE(IsWindowEnabled(owner), FALSE);
  DestroyWindow(owner);
}

TEST(ModalDialog, ADialogDestroyedInsteadOfEndedStillEnablesItsOwner) {
  const HWND owner = MakeOwner();
  ASSERT_NE(owner, nullptr);
  SelfEndingDialog dialog(SelfEndingDialog::Ending::DestroyWindow);
  dialog.RunModal(owner);
  EXPECT_EQ(dialog.hwnd(), nullptr);
  EXPECT_NE(IsWindowEnabled(owner), FALSE);
  DestroyWindow(owner);
}

TEST(ModalDialog, AMissingTemplateFailsWithMinusOne) {
  class Missing final : public Dialog {
   public:
    Missing() : Dialog(GetModuleHandleW(nullptr), 4711) {}
  } dialog;
  EXPECT_EQ(dialog.RunModal(nullptr), -1);
}

}  // namespace
}  // namespace quadrelle::win32
