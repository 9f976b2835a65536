// Where the parts built on the main dialog join it. Until a part is there, its join does
// nothing: no grid windows exist, the list view stays empty, nothing is placed.

#include "app/win32/application.h"
#include "app/win32/main_dialog.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

void CParquetaDlg::CreateGridWindows() {
  // The grid windows join here.
}

void CParquetaDlg::DestroyGridWindowList() {
  // The grid windows join here.
}

bool CParquetaDlg::IsAnyGridWindowVisible() const {
  // The grid windows join here.
  return false;
}

void CParquetaDlg::HideAllGridWindows() {
  // The grid windows join here.
}

void CParquetaDlg::ForwardDisplayMessageToGridWindows(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The grid windows join here.
}

void CParquetaDlg::OnHookMouse(WPARAM /*mouseMessage*/) {
  // Shift-drag snapping joins here.
}

void CParquetaDlg::OnHookKey(WPARAM /*virtualKey*/, LPARAM /*keyData*/) {
  // Shift-drag snapping joins here.
}

void CParquetaDlg::OnSnapTimer() {
  // Shift-drag snapping joins here: the second fit of the snapped window.
}

void CParquetaDlg::FillPatternList() {
  // The pattern list view joins here.
}

void CParquetaDlg::AddPatternItem(const Pattern& /*pattern*/, int /*position*/) {
  // The pattern list view joins here.
}

void CParquetaDlg::ShowMonitorPatterns(int /*comboIndex*/) {
  // The pattern list view joins here.
}

void CParquetaDlg::UpdateApplyButton() {
  // The pattern list view joins here.
}

bool CParquetaDlg::HasHintBar() const {
  // The divider editor joins here.
  return false;
}

void CParquetaDlg::DestroyHintBar() {
  // The divider editor joins here.
}

void CParquetaDlg::EndEditing() {
  // The divider editor joins here.
}

void CParquetaDlg::PlacementScan() {
  // The automatic placement scan joins here.
}

void CParquetaDlg::StartRegistrationMode() {
  // Registration mode joins here.
}

void CParquetaDlg::RegistrationModeTick() {
  // Registration mode joins here.
}

void CParquetaDlg::CreateRegistrationDialog() {
  // The registration dialog's behaviour joins here; its hidden window exists from the start so
  // that the tray menu and the display-change rebuild find it.
  registrationDialog_ = std::make_unique<Dialog>(instance(), IDD_REGISTRATION);
  if (!registrationDialog_->CreateModeless(hwnd())) registrationDialog_.reset();
}

}  // namespace quadrelle::win32
