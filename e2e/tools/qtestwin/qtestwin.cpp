// qtestwin: a window for the end-to-end tests to drag, snap and place. It prints nothing and
// lives until it is closed.
//   qtestwin [--title=T] [--x=N --y=N --width=N --height=N] [--maximized] [--dialog] [--class=NAME]
// --dialog gives a caption without a sizing frame (a dialog-like window); --class names the
// window class, for windows the program must recognise by class.

#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <string>

#include "../common/test_window_support.h"

namespace {

using quadrelle::e2e::OptionValue;

struct Options {
  std::wstring title = L"Quadrelle test window";
  std::wstring className = L"QuadrelleTestWindow";
  int x = 100;
  int y = 100;
  int width = 640;
  int height = 480;
  bool maximized = false;
  bool dialogFrame = false;
};

Options ParseOptions() {
  Options options;
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 1; words && i < count; ++i) {
    const std::wstring word = words[i];
    std::wstring value;
    if (OptionValue(word, L"title", value)) options.title = value;
    else if (OptionValue(word, L"class", value)) options.className = value;
    else if (OptionValue(word, L"x", value)) options.x = std::wcstol(value.c_str(), nullptr, 10);
    else if (OptionValue(word, L"y", value)) options.y = std::wcstol(value.c_str(), nullptr, 10);
    else if (OptionValue(word, L"width", value)) options.width = std::wcstol(value.c_str(), nullptr, 10);
    else if (OptionValue(word, L"height", value)) options.height = std::wcstol(value.c_str(), nullptr, 10);
    else if (word == L"--maximized") options.maximized = true;
    else if (word == L"--dialog") options.dialogFrame = true;
  }
  LocalFree(words);
  return options;
}

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const Options options = ParseOptions();
  if (!quadrelle::e2e::RegisterPlainWindowClass(instance, options.className.c_str(), TestWindowProc)) return 1;

  const DWORD style = options.dialogFrame ? (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU) : WS_OVERLAPPEDWINDOW;
  HWND window = CreateWindowExW(0, options.className.c_str(), options.title.c_str(), style, options.x, options.y,
                                options.width, options.height, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, options.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window);

  quadrelle::e2e::RunMessageLoop();
  return 0;
}
