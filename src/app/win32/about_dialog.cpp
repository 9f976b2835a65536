#include "app/win32/about_dialog.h"

#include <utility>

#include "resources/resource_ids.h"

namespace quadrelle::win32 {

CAboutDlg::CAboutDlg(HINSTANCE instance, std::function<void()> onClosed)
    : Dialog(instance, IDD_ABOUT), onClosed_(std::move(onClosed)) {}

void CAboutDlg::OnOK() { Destroy(); }

void CAboutDlg::OnCancel() { Destroy(); }

void CAboutDlg::OnWindowDestroyed() {
  // The owner may delete this object: nothing of it is touched afterwards.
  const std::function<void()> closed = std::move(onClosed_);
  if (closed) closed();
}

}  // namespace quadrelle::win32
