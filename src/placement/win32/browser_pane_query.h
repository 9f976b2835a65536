#pragma once

#include <windows.h>

#include "placement/browser_address_query.h"
#include "platform/win32/ui/unique_handles.h"

namespace quadrelle::win32 {

// The first descendant window of class "Internet Explorer_Server" (a browser's document pane),
// or null.
HWND FindBrowserPane(HWND topLevel);

// The address of the page in a browser window's first document pane, read from the document
// object that the accessibility library hands across the process boundary. COM must be
// initialised on the calling thread.
class BrowserPaneQuery final : public BrowserAddressQuery {
 public:
  // How long the pane may take to hand over its document. A hung browser is given up at once;
  // a busy one at this bound, half of the longest wait the scan could afford. (Under Wine the
  // hand-over alone takes about 250 ms.)
  static constexpr UINT kTimeOutMilliseconds = 500;

  BrowserPaneQuery(const BrowserPaneQuery&) = delete;
  BrowserPaneQuery& operator=(const BrowserPaneQuery&) = delete;
  BrowserPaneQuery() = default;

  BrowserAnswer QueryBrowserAddress(WindowId window) override;

 private:
  using ObjectFromLresultFunction = HRESULT(WINAPI*)(LRESULT, REFIID, WPARAM, void**);
  // The accessibility library's function, loaded with the first request and kept; null when
  // the library or the function is missing.
  ObjectFromLresultFunction ObjectFromLresult();

  UINT getObjectMessage_ = 0;
  bool libraryTried_ = false;
  UniqueModule oleacc_;
  ObjectFromLresultFunction objectFromLresult_ = nullptr;
};

}  // namespace quadrelle::win32
