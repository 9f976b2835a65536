// qbrowser: a stand-in browser window for the end-to-end tests of reading browser addresses.
// It shows the page whose address is the first line of a file, read at every request, so a
// test "navigates" by rewriting the file; like a real browser it then changes its title.
//   qbrowser --kind=iexplore|chrome|firefox --title=T --url-file=PATH [--hang] [--tabs=N] [--keep-title]
//            [--x=N --y=N --width=N --height=N]
// iexplore: an "IEFrame" window whose document pane ("Internet Explorer_Server") answers
//   "WM_HTML_GETOBJECT" with a document object reporting the full address.
// chrome: a "Chrome_WidgetWin_1" window whose address field is exposed through UI Automation
//   (not under Wine before 10, see ServesUiAutomation) and Active Accessibility, showing the
//   address without scheme and without a site root's "/".
// firefox: a "MozillaWindowClass" window whose address field is exposed through Active
//   Accessibility only, showing the address without "https://".
// --keep-title: the title stays as it was when the page changes (as on sites that keep one title).
// --tabs=N: the tab strip of a Chrome or Firefox stand-in holds N tabs (1 unless given).
// --hang: the window never answers the accessibility request (its thread sleeps when asked),
// as a hung browser. Run as a copy named iexplore.exe, chrome.exe or firefox.exe, so that the
// program under test takes it for that browser.

#include <windows.h>
#include <oleacc.h>
#include <shellapi.h>

#include <cstdlib>
#include <cwchar>
#include <string>

#include "../common/test_window_support.h"
#include "accessible_tree.h"
#include "browser_page.h"
#include "ie_document.h"
#include "uia_provider.h"

namespace {

using quadrelle::e2e::StandInKind;

struct Options : quadrelle::e2e::WindowPlacementOptions {
  Options() : WindowPlacementOptions{L"Quadrelle test browser", 120, 120, 800, 600} {}
  StandInKind kind = StandInKind::InternetExplorer;
  bool hang = false;
  bool keepTitle = false;
};
Options options;

constexpr UINT_PTR kNavigationTimer = 1;
constexpr UINT kNavigationCheckMilliseconds = 100;
UINT htmlGetObjectMessage = 0;
std::wstring shownAddress;

void HangForever() {
  for (;;) Sleep(60000);
}

LRESULT CALLBACK PaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == htmlGetObjectMessage && htmlGetObjectMessage != 0) {
    if (options.hang) HangForever();
    return LresultFromObject(quadrelle::e2e::kIidHtmlDocument, wParam, quadrelle::e2e::StandInDocument());
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Wine before 10 serves a provider's UI Automation calls from other processes in a way that
// locks the provider's process up for good at moments that come on a loaded machine: the call in
// which a client lets an element go may free the element's interface (or the whole
// multi-threaded apartment) and then wait for the calls in progress, itself among them, while
// holding the COM lock that every later LresultFromObject of the window's thread needs. Its UI
// Automation finds no address field across processes anyway, so there the program reads the
// field by Active Accessibility whether the provider is served or not.
bool ServesUiAutomation() {
  using VersionFunction = const char*(__cdecl*)();
  const auto wineVersion = reinterpret_cast<VersionFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
  return wineVersion == nullptr || std::atoi(wineVersion()) >= 10;
}

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
  const auto id = static_cast<LONG>(lParam);
  if (id == quadrelle::e2e::kUiaRootObjectId && options.kind == StandInKind::Chrome) {
    if (options.hang) HangForever();
    static const bool servesUiAutomation = ServesUiAutomation();
    if (servesUiAutomation) return quadrelle::e2e::ReturnUiaRoot(window, wParam, lParam);
  }
  if (id == OBJID_CLIENT) {
    if (options.hang) HangForever();
    IAccessible* root = quadrelle::e2e::NewRootAccessible(options.kind);
    const LRESULT result = LresultFromObject(quadrelle::e2e::kIidAccessible, wParam, root);
    root->Release();
    return result;
  }
  return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
}

// A navigation shows in the title, as the page's title does in a real browser.
void FollowNavigation(HWND frame) {
  const std::wstring address = quadrelle::e2e::CurrentAddress();
  if (address == shownAddress || options.keepTitle) return;
  shownAddress = address;
  SetWindowTextW(frame, (options.title + L" - " + address).c_str());
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_GETOBJECT:
      if (options.kind != StandInKind::InternetExplorer) return AnswerGetObject(window, wParam, lParam);
      break;
    case WM_TIMER:
      if (wParam == kNavigationTimer) FollowNavigation(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void ParseOptions() {
  using quadrelle::e2e::OptionValue;
  for (const std::wstring& word : quadrelle::e2e::ProgramArguments()) {
    std::wstring value;
    if (quadrelle::e2e::ReadPlacementOption(word, options)) continue;
    if (OptionValue(word, L"url-file", value)) quadrelle::e2e::UseAddressFile(value);
    else if (OptionValue(word, L"kind", value)) {
      if (value == L"chrome") options.kind = StandInKind::Chrome;
      else if (value == L"firefox") options.kind = StandInKind::Firefox;
    }
    else if (OptionValue(word, L"tabs", value)) quadrelle::e2e::SetTabCount(std::wcstol(value.c_str(), nullptr, 10));
    else if (word == L"--hang") options.hang = true;
    else if (word == L"--keep-title") options.keepTitle = true;
  }
}

const wchar_t* FrameClass() {
  switch (options.kind) {
    case StandInKind::Chrome: return L"Chrome_WidgetWin_1";
    case StandInKind::Firefox: return L"MozillaWindowClass";
    case StandInKind::InternetExplorer: break;
  }
  return L"IEFrame";
}

// Internet Explorer nests its document pane in an intermediate child window.
bool CreateDocumentPane(HINSTANCE instance, HWND frame) {
  using quadrelle::e2e::RegisterPlainWindowClass;
  htmlGetObjectMessage = RegisterWindowMessageW(L"WM_HTML_GETOBJECT");
  if (!RegisterPlainWindowClass(instance, L"Shell DocObject View", DefWindowProcW) ||
      !RegisterPlainWindowClass(instance, L"Internet Explorer_Server", PaneProc)) {
    return false;
  }
  HWND view = CreateWindowExW(0, L"Shell DocObject View", L"", WS_CHILD | WS_VISIBLE, 0, 0, options.width,
                              options.height, frame, nullptr, instance, nullptr);
  return view != nullptr && CreateWindowExW(0, L"Internet Explorer_Server", L"", WS_CHILD | WS_VISIBLE, 0, 0,
                                            options.width, options.height, view, nullptr, instance, nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  ParseOptions();
  if (FAILED(CoInitialize(nullptr))) return 1;
  if (!quadrelle::e2e::RegisterPlainWindowClass(instance, FrameClass(), FrameProc)) return 1;
  shownAddress = quadrelle::e2e::CurrentAddress();
  HWND frame = CreateWindowExW(0, FrameClass(), options.title.c_str(), WS_OVERLAPPEDWINDOW, options.x, options.y,
                               options.width, options.height, nullptr, nullptr, instance, nullptr);
  if (!frame) return 1;
  if (options.kind == StandInKind::InternetExplorer && !CreateDocumentPane(instance, frame)) return 1;
  SetTimer(frame, kNavigationTimer, kNavigationCheckMilliseconds, nullptr);
  ShowWindow(frame, SW_SHOWNORMAL);
  UpdateWindow(frame);

  quadrelle::e2e::RunMessageLoop();
  CoUninitialize();
  return 0;
}
