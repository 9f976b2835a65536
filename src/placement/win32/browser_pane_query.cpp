#include "placement/win32/browser_pane_query.h"

#include <exdisp.h>
#include <oleauto.h>
#include <servprov.h>

#include <cwchar>

#include "placement/win32/win32_window_system.h"
#include "platform/win32/ui/unique_handles.h"
#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

namespace {

constexpr wchar_t kBrowserPaneClass[] = L"Internet Explorer_Server";

// The browser control's published identifiers, spelled out so that no import library of them
// is needed.
constexpr GUID kIidHtmlDocument = {0x626FC520, 0xA41E, 0x11CF, {0xA7, 0x31, 0x00, 0xA0, 0xC9, 0x08, 0x26, 0x37}};
constexpr GUID kIidServiceProvider = {0x6D5140C1, 0x7436, 0x11CE, {0x80, 0x34, 0x00, 0xAA, 0x00, 0x60, 0x09, 0xFA}};
constexpr GUID kSidTopLevelBrowser = {0x4C96BE40, 0x915C, 0x11CF, {0x99, 0xD3, 0x00, 0xAA, 0x00, 0x4A, 0xE8, 0x37}};
constexpr GUID kSidWebBrowserApp = {0x0002DF05, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kIidWebBrowser2 = {0xD30C1661, 0xCDAF, 0x11D0, {0x8A, 0x3E, 0x00, 0xC0, 0x4F, 0xC9, 0xE2, 0x6E}};

BOOL CALLBACK FindPaneInChild(HWND child, LPARAM found) noexcept {
  wchar_t name[257] = {};
  if (GetClassNameW(child, name, 257) > 0 && std::wcscmp(name, kBrowserPaneClass) == 0) {
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }
  return TRUE;
}

// The document's top-level browser and its address; empty when any piece is refused.
std::u16string LocationOfDocument(IUnknown& document) {
  ComOwner<IServiceProvider> services;
  if (FAILED(document.QueryInterface(kIidServiceProvider, services.out())) || !services) return {};
  ComOwner<IServiceProvider> topLevel;
  if (FAILED(services->QueryService(kSidTopLevelBrowser, kIidServiceProvider, topLevel.out())) || !topLevel) return {};
  ComOwner<IWebBrowser2> browser;
  if (FAILED(topLevel->QueryService(kSidWebBrowserApp, kIidWebBrowser2, browser.out())) || !browser) return {};
  BSTR location = nullptr;
  const HRESULT asked = browser->get_LocationURL(&location);
  const UniqueBstr owned(location);
  std::u16string address;
  if (SUCCEEDED(asked) && owned) address = FromWide(owned.get(), SysStringLen(owned.get()));
  return address;  // the owners release browser, top-level browser and services, in that order
}

}  // namespace

HWND FindBrowserPane(HWND topLevel) {
  HWND pane = nullptr;
  EnumChildWindows(topLevel, FindPaneInChild, reinterpret_cast<LPARAM>(&pane));
  return pane;
}

BrowserAnswer BrowserPaneQuery::QueryBrowserAddress(HWND window) {
  BrowserAnswer answer{ToWindowId(window), true, {}};
  const HWND pane = FindBrowserPane(window);
  if (pane == nullptr) return answer;  // still loading, or no document shown

  // Without the library nothing could take over the reference the pane would hand out, so the
  // pane is not even asked.
  if (libraries_.objectFromLresult == nullptr) return answer;
  static const UINT getObjectMessage = RegisterWindowMessageW(L"WM_HTML_GETOBJECT");
  if (getObjectMessage == 0) return answer;
  DWORD_PTR reference = 0;
  if (SendMessageTimeoutW(pane, getObjectMessage, 0, 0, SMTO_ABORTIFHUNG, kTimeOutMilliseconds, &reference) == 0) {
    answer.answered = false;
    return answer;
  }

  ComOwner<IUnknown> document;
  if (FAILED(libraries_.objectFromLresult(static_cast<LRESULT>(reference), kIidHtmlDocument, 0, document.out())) ||
      !document) {
    return answer;
  }
  answer.address = LocationOfDocument(*document.get());
  answer.source = AddressSource::DocumentPane;
  return answer;
}

}  // namespace quadrelle::win32
