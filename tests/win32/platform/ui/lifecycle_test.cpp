#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/win32/ui/dialog.h"
#include "platform/win32/ui/lifecycle_guard.h"
#include "platform/win32/ui/message_loop.h"
#include "platform/win32/ui/window.h"
#include "ui_test_ids.h"

namespace quadrelle::win32 {
namespace {

constexpr LPARAM kBogus = 0x12345678;
constexpr wchar_t kOwnedClass[] = L"QuadrelleLifecycleTest";

// Dispatches what is queued, as a message loop would.
void Pump() {
  MSG message{};
  for (int round = 0; round < 3; ++round) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(10);
  }
}

// A send from another thread, as another program's (it waits for this thread's pump).
void SendFromAnotherThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  std::atomic<bool> done{false};
  std::thread sender([&] {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 2000, &ignored);
    done = true;
  });
  while (!done) Pump();
  sender.join();
}

class CountingDialog final : public Dialog {
 public:
  CountingDialog() : Dialog(GetModuleHandleW(nullptr), IDD_TEST_DIALOG) {}
  int initialisations = 0;
  int destroys = 0;
  int destroyed = 0;

 protected:
  bool OnInitDialog() override {
    ++initialisations;
    return true;
  }
  bool HandleMessage(UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& /*result*/) override {
    if (message == WM_DESTROY) ++destroys;
    return false;
  }
  void OnWindowDestroyed() override { ++destroyed; }
};

class CountingWindow final : public Window {
 public:
  ~CountingWindow() override { Destroy(); }
  bool Make(HWND owner) {
    WindowClassDescription description;
    description.name = kOwnedClass;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    return RegisterWindowClass(instance, description) &&
           Create(instance, kOwnedClass, WS_EX_TOOLWINDOW, WS_POPUP, L"owned", Rect{0, 0, 50, 50}, owner);
  }
  int creates = 0;
  int destroys = 0;
  int destroyed = 0;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) ++creates;
    if (message == WM_DESTROY) ++destroys;
    return DefaultProcessing(message, wParam, lParam);
  }
  void OnWindowDestroyed() override { ++destroyed; }
};

// Every test runs on a thread with its guard, as the program's user-interface thread does.
class ForgedLifecycleMessages : public ::testing::Test {
 protected:
  LifecycleGuard guard;
};

TEST_F(ForgedLifecycleMessages, WmInitDialogSentOrPostedAgainInitialisesNothing) {
  CountingDialog dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr));
  const HWND window = dialog.hwnd();
  EXPECT_EQ(dialog.initialisations, 1);

  SendMessageW(window, WM_INITDIALOG, 0, kBogus);
  SendFromAnotherThread(window, WM_INITDIALOG, 0, kBogus);
  SendFromAnotherThread(window, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&dialog));
  PostMessageW(window, WM_INITDIALOG, 0, kBogus);
  Pump();
  EXPECT_EQ(dialog.initialisations, 1);
  EXPECT_EQ(dialog.hwnd(), window);
}

TEST_F(ForgedLifecycleMessages, OnlyDestroyWindowReachesADialogsDestruction) {
  CountingDialog dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr));
  const HWND window = dialog.hwnd();

  PostMessageW(window, WM_DESTROY, 0, 0);
  PostMessageW(window, WM_NCDESTROY, 0, 0);
  Pump();
  SendMessageW(window, WM_DESTROY, 0, 0);
  SendFromAnotherThread(window, WM_DESTROY, 0, 0);
  SendFromAnotherThread(window, WM_NCDESTROY, 0, 0);
  EXPECT_EQ(dialog.destroys, 0);
  EXPECT_EQ(dialog.destroyed, 0);
  EXPECT_EQ(dialog.hwnd(), window);
  EXPECT_NE(IsWindow(window), FALSE);

  dialog.Destroy();
  EXPECT_EQ(dialog.destroys, 1);
  EXPECT_EQ(dialog.destroyed, 1);
  EXPECT_EQ(dialog.hwnd(), nullptr);
  EXPECT_FALSE(LifecycleGuard::IsBeingDestroyed(window)) << "no destruction stays noted";
}

TEST_F(ForgedLifecycleMessages, AWindowIgnoresForgedCreationAndGoesWithItsOwner) {
  CountingDialog owner;
  ASSERT_TRUE(owner.CreateModeless(nullptr));
  CountingWindow window;
  ASSERT_TRUE(window.Make(owner.hwnd()));
  const HWND handle = window.hwnd();
  EXPECT_EQ(window.creates, 1);

  SendMessageW(handle, WM_NCCREATE, 0, kBogus);
  SendMessageW(handle, WM_CREATE, 0, kBogus);
  SendFromAnotherThread(handle, WM_NCCREATE, 0, kBogus);
  PostMessageW(handle, WM_NCDESTROY, 0, 0);
  SendFromAnotherThread(handle, WM_DESTROY, 0, 0);
  Pump();
  EXPECT_EQ(window.creates, 1);
  EXPECT_EQ(window.destroys, 0);
  EXPECT_EQ(window.destroyed, 0);
  EXPECT_EQ(window.hwnd(), handle);

  owner.Destroy();  // DestroyWindow of the owner takes the owned window along
  EXPECT_EQ(window.destroys, 1);
  EXPECT_EQ(window.destroyed, 1);
  EXPECT_EQ(window.hwnd(), nullptr);
}

TEST_F(ForgedLifecycleMessages, AQuitPostedToAWindowDoesNotEndTheLoop) {
  CountingDialog dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr));
  MessageLoop loop;
  PostMessageW(dialog.hwnd(), WM_QUIT, 1, 0);
  PostQuitMessage(7);
  EXPECT_EQ(loop.Run(), 7);
  EXPECT_NE(IsWindow(dialog.hwnd()), FALSE);
}

}  // namespace
}  // namespace quadrelle::win32
