// Where the parts built on the main dialog join it. Until a part is there, its join does
// nothing: the list view stays empty, nothing is placed.

#include "app/win32/application.h"
#include "app/win32/main_dialog.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

void CParquetaDlg::CreateGridWindows() {
  if (!overlays_) {
    overlays_ = std::make_unique<MainDialogOverlays>(
        MainDialogOverlays::Parts{instance(), hwnd(), monitorCombo_.hwnd(), state_, app_.globals(), app_.areaTable(),
                                  app_.monitors(), app_.settings()});
  }
  overlays_->CreateGridWindows();
}

void CParquetaDlg::DestroyGridWindowList() {
  if (overlays_) overlays_->DestroyGridWindows();
}

bool CParquetaDlg::IsAnyGridWindowVisible() const { return overlays_ && overlays_->IsAnyGridWindowVisible(); }

void CParquetaDlg::HideAllGridWindows() {
  if (overlays_) overlays_->HideAllGridWindows();
}

void CParquetaDlg::ForwardDisplayMessageToGridWindows(UINT message, WPARAM wParam, LPARAM lParam) {
  if (overlays_) overlays_->ForwardDisplayMessage(message, wParam, lParam);
}

void CParquetaDlg::OnHookMouse(WPARAM mouseMessage) {
  if (overlays_) overlays_->OnHookMouse(mouseMessage);
}

void CParquetaDlg::OnHookKey(WPARAM virtualKey, LPARAM keyData) {
  if (overlays_) overlays_->OnHookKey(virtualKey, keyData);
}

void CParquetaDlg::OnSnapTimer() {
  if (overlays_) overlays_->OnSnapTimer();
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
  if (overlays_) overlays_->PlacementScan();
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
