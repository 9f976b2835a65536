#include "placement/win32/browser_address_reading.h"

#include "placement/win32/browser_pane_query.h"
#include "placement/win32/win32_window_system.h"

namespace quadrelle::win32 {

namespace {

constexpr UINT kHungProbeMilliseconds = 1000;

bool AnswersMessages(HWND window) {
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kHungProbeMilliseconds, &ignored) != 0;
}

}  // namespace

BrowserAnswer ReadBrowserAddress(const BrowserAddressLibraries& libraries, HWND window, BrowserFamily family,
                                 bool withUiAutomation) {
  if (ReadsFullUrlFromPage(family)) return BrowserPaneQuery(libraries).QueryBrowserAddress(window);
  BrowserAnswer answer{ToWindowId(window), false, {}};
  if (!AnswersMessages(window)) return answer;
  answer.answered = true;
  std::optional<std::u16string> field;
  if (withUiAutomation) field = ReadAddressFieldByUiAutomation(libraries, window, family);
  if (field) {
    answer.source = AddressSource::UiAutomation;
  } else {
    field = ReadAddressFieldByActiveAccessibility(libraries, window, family);
    if (field) answer.source = AddressSource::ActiveAccessibility;
  }
  if (field) answer.address = std::move(*field);
  return answer;
}

}  // namespace quadrelle::win32
