#include "hook/win32/event_worker.h"

#include "hook/hook_event_forwarding.h"
#include "hook/hook_messages.h"
#include "hook/win32/hook_library.h"
#include "hook/win32/raw_input_events.h"

namespace quadrelle::win32::hook {

namespace {

// A hung program must not hold up the events behind its press for long.
constexpr UINT kHitTestTimeoutMilliseconds = 100;
constexpr DWORD kStopTimeoutMilliseconds = 3000;

bool AskHitTest(HWND window, POINT point, LRESULT& answer) {
  DWORD_PTR result = 0;
  const LPARAM where = MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(point.x)), static_cast<WORD>(static_cast<SHORT>(point.y)));
  if (SendMessageTimeoutW(window, WM_NCHITTEST, 0, where, SMTO_ABORTIFHUNG | SMTO_NORMAL, kHitTestTimeoutMilliseconds,
                          &result) == 0) {
    return false;
  }
  answer = static_cast<LRESULT>(result);
  return true;
}

// The press was on a title bar or a window frame: ask the window under it, and its top-level
// window when that one lets the point through.
bool IsPressOnTitleBarOrFrame(POINT point) {
  HWND window = WindowFromPoint(point);
  if (window == nullptr) return false;
  LRESULT answer = HTNOWHERE;
  if (!AskHitTest(window, point, answer)) return false;
  HWND root = GetAncestor(window, GA_ROOT);
  if (answer == HTTRANSPARENT && root != nullptr && root != window && !AskHitTest(root, point, answer)) return false;
  return IsTitleBarOrFrameHit(static_cast<std::intptr_t>(answer));
}

BOOL CALLBACK MatchMainDialog(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId() && GetPropW(window, QUADRELLE_MAIN_DIALOG_PROPERTY) != nullptr) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

class MainDialogTarget {
 public:
  void Post(const HookPost& post) {
    if (window_ == nullptr || IsWindow(window_) == FALSE || GetPropW(window_, QUADRELLE_MAIN_DIALOG_PROPERTY) == nullptr) {
      window_ = nullptr;
      EnumWindows(&MatchMainDialog, reinterpret_cast<LPARAM>(&window_));
    }
    if (window_ != nullptr) {
      PostMessageW(window_, post.message, static_cast<WPARAM>(post.wParam), static_cast<LPARAM>(post.lParam));
    }
  }

 private:
  HWND window_ = nullptr;
};

}  // namespace

bool EventWorker::Start() {
  if (thread_) return true;
  UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!ready) return false;
  thread_.reset(CreateThread(nullptr, 0, &EventWorker::ThreadMain, ready.get(), 0, &threadId_));
  bool started = false;
  if (thread_) {
    // The thread has a message queue once it signals; events posted before would be lost.
    const HANDLE handles[2] = {ready.get(), thread_.get()};
    started = WaitForMultipleObjects(2, handles, FALSE, kStopTimeoutMilliseconds) == WAIT_OBJECT_0;
  }
  // The event closes after Stop has waited for a thread that did not start in time.
  if (!started) Stop();
  return started;
}

void EventWorker::Stop() {
  if (!thread_) return;
  PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
  WaitForSingleObject(thread_.get(), kStopTimeoutMilliseconds);
  thread_.reset();
  threadId_ = 0;
}

DWORD WINAPI EventWorker::ThreadMain(void* parameter) {
  MSG message{};
  PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // makes the queue
  SetEvent(static_cast<HANDLE>(parameter));

  HookEventForwarder forwarder;
  MainDialogTarget dialog;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    std::optional<HookPost> post;
    switch (message.message) {
      case kRawPress: {
        const Point point = RawPoint(message.wParam, message.lParam);
        post = forwarder.Press(IsPressOnTitleBarOrFrame(POINT{point.x, point.y}), point);
        break;
      }
      case kRawMove:
        post = forwarder.Move(RawPoint(message.wParam, message.lParam));
        break;
      case kRawRelease:
        post = forwarder.Release(RawPoint(message.wParam, message.lParam));
        break;
      case kRawWheel: {
        post = forwarder.Wheel(UnpackScreenPoint(static_cast<std::intptr_t>(message.lParam)),
                               static_cast<int>(static_cast<INT_PTR>(message.wParam)));
        break;
      }
      case kRawKey:
        post = HookPost{kHookKeyMessage, static_cast<std::uintptr_t>(message.wParam),
                        static_cast<std::intptr_t>(message.lParam)};
        break;
      default:
        break;
    }
    if (post) dialog.Post(*post);
  }
  return 0;
}

}  // namespace quadrelle::win32::hook
