#include "test_window_support.h"

#include <shellapi.h>

#include <cwchar>

namespace quadrelle::e2e {

bool OptionValue(const std::wstring& word, const wchar_t* name, std::wstring& value) {
  const std::wstring prefix = std::wstring(L"--") + name + L"=";
  if (word.rfind(prefix, 0) != 0) return false;
  value = word.substr(prefix.size());
  return true;
}

std::vector<std::wstring> ProgramArguments() {
  std::vector<std::wstring> arguments;
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 1; words && i < count; ++i) arguments.emplace_back(words[i]);
  LocalFree(words);
  return arguments;
}

bool ReadPlacementOption(const std::wstring& word, WindowPlacementOptions& placement) {
  std::wstring value;
  const auto number = [&] { return static_cast<int>(std::wcstol(value.c_str(), nullptr, 10)); };
  if (OptionValue(word, L"title", value)) placement.title = value;
  else if (OptionValue(word, L"x", value)) placement.x = number();
  else if (OptionValue(word, L"y", value)) placement.y = number();
  else if (OptionValue(word, L"width", value)) placement.width = number();
  else if (OptionValue(word, L"height", value)) placement.height = number();
  else return false;
  return true;
}

bool RegisterPlainWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = name;
  return RegisterClassExW(&windowClass) != 0;
}

LRESULT CALLBACK QuitWhenDestroyed(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace quadrelle::e2e
