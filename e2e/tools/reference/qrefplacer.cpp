// qrefplacer: the least an automatic placer does, as a yardstick for measuring the program's
// cost with placed windows: it moves every top-level window of one executable into one
// rectangle once, the windows there at start and the ones created later, and then does nothing
// more with them. It learns of new windows from the system's "created" and "shown" events (out
// of context); a created window not visible yet is looked at again every 10 ms for 2 s, which
// is all that works where "shown" does not come (Wine 8).
//   qrefplacer --exe=NAME.EXE --rect=L,T,R,B

#include <windows.h>

#include <cwchar>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "../common/test_window_support.h"

namespace {

constexpr UINT_PTR kFollowUpTimer = 1;
constexpr UINT kFollowUpMilliseconds = 10;
constexpr int kFollowUps = 200;

std::wstring g_exe;
RECT g_target{};
HWND g_window = nullptr;
std::unordered_set<HWND> g_placed;
std::unordered_map<HWND, int> g_waiting;  // created, not visible yet: looks left

bool OfTheExecutable(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return false;
  wchar_t path[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  const bool named = QueryFullProcessImageNameW(process, 0, path, &size) != FALSE;
  CloseHandle(process);
  if (!named) return false;
  const wchar_t* file = std::wcsrchr(path, L'\\');
  return _wcsicmp(file != nullptr ? file + 1 : path, g_exe.c_str()) == 0;
}

// True when the window is done with: placed, or never to be placed.
bool LookAt(HWND window) {
  if (g_placed.count(window) != 0) return true;
  if (GetAncestor(window, GA_PARENT) != GetDesktopWindow()) return true;
  if ((GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME) == 0) return true;
  if (!IsWindowVisible(window)) return false;
  if (!OfTheExecutable(window)) return true;
  SetWindowPos(window, nullptr, g_target.left, g_target.top, g_target.right - g_target.left,
               g_target.bottom - g_target.top, SWP_NOZORDER | SWP_NOACTIVATE);
  g_placed.insert(window);
  return true;
}

void CALLBACK OnWindowEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (window == nullptr || object != OBJID_WINDOW || child != CHILDID_SELF) return;
  if (event == EVENT_OBJECT_DESTROY) {
    g_placed.erase(window);
    g_waiting.erase(window);
    return;
  }
  if (!LookAt(window) && event == EVENT_OBJECT_CREATE) {
    g_waiting[window] = kFollowUps;
    SetTimer(g_window, kFollowUpTimer, kFollowUpMilliseconds, nullptr);
  }
}

BOOL CALLBACK PlaceAtStart(HWND window, LPARAM) {
  LookAt(window);
  return TRUE;
}

LRESULT CALLBACK PlacerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kFollowUpTimer) {
    for (auto it = g_waiting.begin(); it != g_waiting.end();) {
      it = LookAt(it->first) || --it->second <= 0 ? g_waiting.erase(it) : std::next(it);
    }
    if (g_waiting.empty()) KillTimer(window, kFollowUpTimer);
    return 0;
  }
  return quadrelle::e2e::QuitWhenDestroyed(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  for (const std::wstring& word : quadrelle::e2e::ProgramArguments()) {
    std::wstring value;
    if (quadrelle::e2e::OptionValue(word, L"exe", value)) {
      g_exe = value;
    } else if (quadrelle::e2e::OptionValue(word, L"rect", value)) {
      std::swscanf(value.c_str(), L"%ld,%ld,%ld,%ld", &g_target.left, &g_target.top, &g_target.right, &g_target.bottom);
    }
  }
  if (g_exe.empty() || !quadrelle::e2e::RegisterPlainWindowClass(instance, L"QuadrelleReferencePlacer", PlacerWindowProc)) {
    return 2;
  }
  g_window = CreateWindowExW(0, L"QuadrelleReferencePlacer", L"Reference placer", WS_OVERLAPPED, 0, 0, 100, 100,
                             nullptr, nullptr, instance, nullptr);
  if (g_window == nullptr) return 1;
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_SHOW, nullptr, OnWindowEvent, 0, 0,
                                       WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  EnumWindows(PlaceAtStart, 0);
  quadrelle::e2e::RunMessageLoop();
  if (hook != nullptr) UnhookWinEvent(hook);
  return 0;
}
