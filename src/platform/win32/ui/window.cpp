#include "platform/win32/ui/window.h"

#include <optional>

#include "platform/lifecycle_messages.h"
#include "platform/win32/ui/lifecycle_guard.h"
#include "platform/win32/ui/object_being_created.h"
#include "platform/win32/ui/running_handlers.h"

namespace quadrelle::win32 {

namespace {

// The object whose window this thread is making: WM_NCCREATE attaches it and no other.
thread_local Window* windowBeingCreated = nullptr;

}  // namespace

bool RegisterWindowClass(HINSTANCE instance, const WindowClassDescription& description) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = description.style;
  windowClass.lpfnWndProc = &WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = description.icon;
  windowClass.hIconSm = description.smallIcon;
  windowClass.hCursor = description.cursor != nullptr ? description.cursor : LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = description.background;
  windowClass.lpszClassName = description.name;
  if (RegisterClassExW(&windowClass) != 0) return true;
  return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

Window::~Window() {
  if (hwnd_ == nullptr) return;
  // The derived part of this object is gone already: let the last messages take the default way.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  HWND window = hwnd_;
  hwnd_ = nullptr;
  DestroyWindow(window);
}

bool Window::Create(HINSTANCE instance, const wchar_t* className, DWORD exStyle, DWORD style, const wchar_t* title,
                    const Rect& screenRect, HWND owner) {
  if (hwnd_ != nullptr) return false;
  const ObjectBeingCreated<Window> creation(windowBeingCreated, this);
  inCreation_ = true;
  CreateWindowExW(exStyle, className, title, style, screenRect.left, screenRect.top, screenRect.Width(),
                  screenRect.Height(), owner, nullptr, instance, this);
  inCreation_ = false;
  return hwnd_ != nullptr;
}

void Window::Destroy() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultProcessing(message, wParam, lParam);
}

LRESULT Window::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  const std::optional<LifecycleMessage> lifecycle = LifecycleMessageOf(message);
  if (lifecycle && (self != nullptr || *lifecycle == LifecycleMessage::NcCreate)) {
    // The creation parameter is not read: another program may send any lParam.
    const bool creating = self != nullptr ? self->inCreation_ : windowBeingCreated != nullptr;
    const LifecycleDelivery delivery{self != nullptr, creating, LifecycleGuard::IsBeingDestroyed(window)};
    if (!IsRealLifecycleMessage(*lifecycle, delivery)) {
      // Forged: nothing at all happens (the default processing would read the bogus lParam).
      return 0;
    }
    if (*lifecycle == LifecycleMessage::NcCreate) {
      self = windowBeingCreated;
      windowBeingCreated = nullptr;  // its one window is attached
      self->hwnd_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  }
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);

  LRESULT result = 0;
  const RunningHandler running;
  try {
    result = self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    // Nothing may unwind into the system; the message gets its default processing instead.
    result = DefWindowProcW(window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    LifecycleGuard::Destroyed(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    try {
      self->OnWindowDestroyed();
    } catch (...) {
    }
  }
  return result;
}

}  // namespace quadrelle::win32
