#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What the test tools that show windows of their own (qtestwin, qbrowser) have in common:
// reading "--name=value" options, registering a plain window class and running the loop.

namespace quadrelle::e2e {

// True when `word` is "--<name>=<value>"; `value` then holds what follows the "=".
bool OptionValue(const std::wstring& word, const wchar_t* name, std::wstring& value);

// The program's arguments after its own name.
std::vector<std::wstring> ProgramArguments();

// The title, position and size of the tool's window: "--title=", "--x=", "--y=", "--width="
// and "--height=".
struct WindowPlacementOptions {
  std::wstring title;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
// Reads `word` into `placement` when it is one of those options; false otherwise.
bool ReadPlacementOption(const std::wstring& word, WindowPlacementOptions& placement);

// A class with the arrow cursor and the window colour as its background; false when it could
// not be registered.
bool RegisterPlainWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);

// The default handling of a tool's own main window: the message loop ends when it is destroyed.
LRESULT CALLBACK QuitWhenDestroyed(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the thread's message loop until WM_QUIT.
void RunMessageLoop();

}  // namespace quadrelle::e2e
