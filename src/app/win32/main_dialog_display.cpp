// The main dialog's timers and the rebuild after a change of the display configuration.

#include "app/win32/application.h"
#include "app/win32/main_dialog.h"
#include "app/win32/own_windows.h"
#include "app/win32/taskbar_state.h"
#include "monitors/win32/win32_monitor_combo.h"
#include "placement/outcome_names.h"
#include "platform/trace.h"
#include "platform/win32/ui/message_box.h"
#include "platform/win32/win32_boundary.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "settings/display_change_sequence.h"
#include "settings/save_all.h"

namespace quadrelle::win32 {

void CParquetaDlg::OnTimer(UINT_PTR id) {
  switch (id) {
    case kScanTimerId:
      RunScanTick(app_.displayChanges(), *this);
      UpdateScanTimer();
      break;
    case kPlacementFollowUpTimerId:
      KillTimer(hwnd(), id);
      if (parts_) parts_->placementScan.OnFollowUpTimer();
      UpdateScanTimer();
      break;
    case kSnapTimerId:
      KillTimer(hwnd(), id);
      if (parts_) TraceDecision("second fit", OutcomeName(parts_->snapping.OnSnapTimer()));
      break;
    case kReleaseWatchTimerId:
      if (parts_) TraceDecision("release watch", OutcomeName(parts_->snapping.OnReleaseWatchTick()));
      break;
    case kSaveTimerId:
      KillTimer(hwnd(), id);
      OnSaveTimer();
      break;
    default:
      break;
  }
}

void CParquetaDlg::OnSaveTimer() {
  if (OnSaveTimerExpired(state_, app_.settings(), app_.globals()) == SaveTimerOutcome::Failed) {
    ShowResourceMessage(hwnd(), instance(), IDS_FILE_SAVE_FAILED, MB_OK | MB_ICONEXCLAMATION);
  }
}

bool CParquetaDlg::TaskbarSettlesAfterDisplayChange() { return IsWindows8OrLaterWorkstation(); }

std::optional<Rect> CParquetaDlg::TaskbarRect() { return win32::TaskbarRect(); }

void CParquetaDlg::PlacementScan() {
  if (parts_) parts_->placementScan.PlacementScan();
}

bool CParquetaDlg::PlacementScanHasPendingWork() { return parts_ && parts_->placementScan.HasPendingWork(); }

void CParquetaDlg::UpdateScanTimer() {
  if (hwnd() == nullptr) return;
  const bool needed = ScanTickNeeded(app_.displayChanges(), *this);
  if (needed == scanTimerRunning_) return;
  if (needed) {
    scanTimerRunning_ = SetTimer(hwnd(), kScanTimerId, kScanTimerMilliseconds, nullptr) != 0;
  } else {
    KillTimer(hwnd(), kScanTimerId);
    scanTimerRunning_ = false;
  }
}

void CParquetaDlg::MessageHandled(const MSG& message) {
  if (!parts_) return;
  const bool scansOwn =
      message.hwnd == hwnd() &&
      ((message.message == WM_TIMER && (message.wParam == kScanTimerId || message.wParam == kPlacementFollowUpTimerId)) ||
       message.message == kPlacementScanMessage ||
       message.message == kBrowserAnswerMessage);
  if (scansOwn) return;
  parts_->placementScan.SettingsMayHaveChanged();
  UpdateScanTimer();
}

bool CParquetaDlg::IsPickingRegistrationArea() {
  return app_.globals().RegistrationDisplayState == RegistrationDisplayState::Picking;
}

void CParquetaDlg::RegistrationModeTick() {
  if (parts_) parts_->registrationMode.RegistrationModeTick();
}

void CParquetaDlg::HideAllGridWindows() {
  if (parts_) parts_->overlays.HideAll();
}

void CParquetaDlg::ShowSaveFailed() {
  const HWND owner = parts_ && parts_->registrationMode.MessageOwner() != nullptr
                         ? parts_->registrationMode.MessageOwner()
                         : hwnd();
  ShowResourceMessage(owner, instance(), IDS_FILE_SAVE_FAILED, MB_OK | MB_ICONEXCLAMATION);
}

void CParquetaDlg::ForwardDisplayMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (aboutDialog_ && aboutDialog_->hwnd() != nullptr) SendMessageW(aboutDialog_->hwnd(), message, wParam, lParam);
  if (parts_) parts_->ForwardDisplayMessageToGridWindows(message, wParam, lParam);
}

void CParquetaDlg::CloseSecondaryDialogs() {
  HWND secondary = FindOwnDialog(LoadResourceText(instance(), IDS_PRODUCT_NAME));
  if (secondary != nullptr) DestroyWindow(secondary);
  if (parts_ && parts_->registrationMode.DialogWindow() != nullptr) {
    SendMessageW(parts_->registrationMode.DialogWindow(), WM_CLOSE, 0, 0);  // ends registration mode
  }
  if (hwnd() != nullptr) ShowWindow(hwnd(), SW_HIDE);
}

void CParquetaDlg::DestroyGridWindows() {
  state_.isEditing = false;
  if (!parts_) return;
  // An edit in progress ends without saving: the hint bar and the editor's input go first.
  parts_->patternEditing.Abandon();
  parts_->gridWindows.DestroyGridWindows();
  // The new grid windows write the areas of the monitors present; a monitor that went away must
  // leave none behind, or its registrations would move windows off every screen.
  app_.areaTable().Clear();
}

bool CParquetaDlg::RebuildMustWait() {
  // The editor's menu, name dialog or message box runs on a grid window the rebuild would
  // destroy; the next tick after it has closed rebuilds.
  return parts_ && parts_->patternEditing.InNestedLoop();
}

void CParquetaDlg::RebuildAfterDisplayChange() {
  CloseSecondaryDialogs();
  DestroyGridWindows();
  const DisplayChangeOutcome outcome = RunDisplayChangeSequence(state_, services_);
  if (!outcome.monitorsListed) {
    ShowResourceMessage(hwnd(), instance(), IDS_UNEXPECTED_ERROR, MB_OK | MB_ICONHAND);
    PostQuitMessage(0);
    return;
  }
  ShowMonitorComboItems(monitorCombo_.hwnd(), outcome.monitorComboTexts);
  if (outcome.monitorLost) StartSaveTimer();
  if (outcome.renumberingSaveFailed) {
    ShowResourceMessage(hwnd(), instance(), IDS_FILE_SAVE_FAILED, MB_OK | MB_ICONEXCLAMATION);
  }
  // After a change of session kind the pattern list was loaded again from the other file.
  if (outcome.sessionChanged) monitorCombo_.Select(0);
  if (!parts_) return;
  if (outcome.sessionChanged) parts_->patternList.RefillItems();
  parts_->gridWindows.CreateGridWindows(state_, hwnd());
  parts_->patternList.ShowSelectedMonitorPatterns();
  parts_->placementScan.SettingsMayHaveChanged();  // loaded again
}

}  // namespace quadrelle::win32
