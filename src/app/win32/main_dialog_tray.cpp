// The main dialog's tray icon, its menu and the commands of the menu.

#include "app/gesture_option_writing.h"
#include "app/start_with_windows.h"
#include "app/tray_menu_rules.h"
#include "app/win32/application.h"
#include "app/win32/main_dialog.h"
#include "app/win32/own_windows.h"
#include "app/win32/win32_run_key.h"
#include "platform/win32/ui/message_box.h"
#include "placement/outcome_names.h"
#include "platform/text.h"
#include "platform/trace.h"
#include "platform/win32/ui/running_handlers.h"
#include "platform/win32/win32_boundary.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

bool CParquetaDlg::AddTrayIcon() {
  trayIcon_.Prepare(hwnd(), kTrayCallbackMessage, instance(), IDI_APP_ICON,
                    LoadResourceText(instance(), IDS_VERSION_TEXT));
  return trayIcon_.Add();
}

bool CParquetaDlg::RestoreTrayIcon() {
  trayIcon_.Prepare(hwnd(), kTrayCallbackMessage, instance(), IDI_APP_ICON,
                    LoadResourceText(instance(), IDS_VERSION_TEXT));
  return trayIcon_.Restore();
}

void CParquetaDlg::RegisterHotkeys() {
  if (!parts_) return;
  const auto report = refusedHotkeys_.Report(parts_->hotkeys.Register(GestureOptionsOf(state_)));
  if (!report) return;
  TraceDecision("hotkeys refused", Utf16ToUtf8(*report), 0);
  ShowBalloon(TrayBalloon::HotkeysRefused, LoadResourceText(instance(), IDS_HOTKEYS_REFUSED_TITLE),
              LoadResourceText(instance(), IDS_HOTKEYS_REFUSED_TEXT) + *report, TrayIcon::BalloonIcon::Warning);
}

void CParquetaDlg::ShowBalloon(TrayBalloon balloon, const std::u16string& title, const std::u16string& text,
                               TrayIcon::BalloonIcon icon) {
  if (trayIcon_.ShowBalloon(title, text, icon)) lastBalloon_ = balloon;
}

void CParquetaDlg::OnTrayCallback(LPARAM mouseMessage) {
  switch (TrayMouseActionFor(static_cast<std::intptr_t>(mouseMessage), lastBalloon_)) {
    case TrayMouseAction::OpenPatternSettings:
      OpenPatternSettings();
      break;
    case TrayMouseAction::OpenKeyboardAndGestures:
      OpenKeyboardAndGestures();
      break;
    case TrayMouseAction::ShowMenu:
      ShowTrayMenu();
      break;
    case TrayMouseAction::None:
      break;
  }
}

bool CParquetaDlg::IsAnyGridWindowVisible() const { return parts_ && parts_->overlays.IsAnyVisible(); }

bool CParquetaDlg::IsRegistrationDialogVisible() const {
  return parts_ && parts_->registrationMode.IsDialogVisible();
}

TrayContext CParquetaDlg::CurrentTrayContext() const {
  TrayContext context;
  context.mainDialogVisible = IsVisible();
  context.anyGridWindowVisible = IsAnyGridWindowVisible();
  context.registrationDialogVisible = IsRegistrationDialogVisible();
  HWND about = FindOwnDialog(LoadResourceText(instance(), IDS_ABOUT_CAPTION));
  context.aboutBoxVisible = about != nullptr && IsWindowVisible(about) != FALSE;
  return context;
}

void CParquetaDlg::OpenPatternSettings() {
  if (!ShouldOpenPatternSettings(CurrentTrayContext())) return;
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  if (parts_) parts_->patternList.IdentifyMonitors();
}

void CParquetaDlg::ShowTrayMenu() {
  POINT cursor{};
  GetCursorPos(&cursor);
  UniqueMenu menu(LoadMenuW(instance(), MAKEINTRESOURCEW(IDR_TRAY_MENU)));
  HMENU popup = menu ? GetSubMenu(menu.get(), 0) : nullptr;
  if (popup == nullptr) return;
  SetMenuDefaultItem(popup, ID_TRAY_PATTERN_SETTINGS, FALSE);

  const TrayMenuGraying graying = DecideTrayMenuGraying(CurrentTrayContext());
  const UINT grayed = MF_BYCOMMAND | MF_GRAYED | MF_DISABLED;
  if (graying.patternSettings) EnableMenuItem(popup, ID_TRAY_PATTERN_SETTINGS, grayed);
  if (graying.softwareRegistration) EnableMenuItem(popup, ID_TRAY_SOFTWARE_REGISTRATION, grayed);
  if (graying.about) EnableMenuItem(popup, ID_TRAY_ABOUT, grayed);
  Win32RunKey runKey;
  const std::u16string program = ThisProgramPath();
  if (StartsWithWindows(runKey.Read(), program)) {
    CheckMenuItem(popup, ID_TRAY_START_WITH_WINDOWS, MF_BYCOMMAND | MF_CHECKED);
  }

  // The menu only closes on a click elsewhere while its owner is the foreground window.
  HWND previousForeground = GetForegroundWindow();
  SetForegroundWindow(hwnd());
  const int command = static_cast<int>(
      TrackPopupMenu(popup, TPM_BOTTOMALIGN | TPM_NONOTIFY | TPM_RETURNCMD, cursor.x, cursor.y, 0, hwnd(), nullptr));
  // Lets the menu close properly when the user clicks outside it next time.
  PostMessageW(hwnd(), WM_NULL, 0, 0);

  const TrayCommand chosen = TrayCommandFor(command);
  if (chosen == TrayCommand::None && !IsVisible() && GetForegroundWindow() == hwnd() && previousForeground != hwnd() &&
      IsWindow(previousForeground) != FALSE) {
    // Dismissed with nothing clicked elsewhere: the hidden dialog must not keep the keyboard.
    SetForegroundWindow(previousForeground);
  }

  switch (chosen) {
    case TrayCommand::PatternSettings:
      ShowWindow(hwnd(), SW_SHOW);
      if (parts_) parts_->patternList.IdentifyMonitors();
      break;
    case TrayCommand::SoftwareRegistration:
      if (parts_) parts_->registrationMode.StartRegistrationMode();
      break;
    case TrayCommand::About:
      OpenAboutBox();
      break;
    case TrayCommand::StartWithWindows:
      // A refused change shows as the unchanged check mark next time.
      ToggleStartWithWindows(runKey, program);
      break;
    case TrayCommand::Exit:
      ExitProgram();
      break;
    case TrayCommand::PutEveryWindowBack:
      if (parts_) TraceDecision("put back", OutcomeName(parts_->keyboardFitting.PutEveryWindowBack()), 0);
      break;
    case TrayCommand::KeyboardAndGestures:
      OpenKeyboardAndGestures();
      break;
    case TrayCommand::None:
      break;
  }
}

void CParquetaDlg::ExitProgram() {
  // Another handler of the program below this one is inside a nested loop.
  exitInsideAnotherHandler_ = RunningHandlers() > 1;
  HWND secondary = FindOwnDialog(LoadResourceText(instance(), IDS_PRODUCT_NAME));
  if (secondary != nullptr) DestroyWindow(secondary);
  Destroy();
}

void CParquetaDlg::OpenKeyboardAndGestures() {
  if (keyboardDialog_) {
    SetForegroundWindow(keyboardDialog_->hwnd());
    return;
  }
  keyboardDialog_ = std::make_unique<CKeyboardGesturesDlg>(
      instance(), CKeyboardGesturesDlg::Parts{state_, [this](std::u16string_view key) { OnGestureOptionChanged(key); },
                                              [this] {
                                                return parts_ ? parts_->hotkeys.RefusedActions() : std::vector<HotkeyAction>{};
                                              },
                                              [this] { keyboardDialog_.reset(); }});
  if (!keyboardDialog_->CreateModeless(hwnd())) {
    keyboardDialog_.reset();
    return;
  }
  ShowWindow(keyboardDialog_->hwnd(), SW_SHOW);
  SetForegroundWindow(keyboardDialog_->hwnd());
}

void CParquetaDlg::OnGestureOptionChanged(std::u16string_view key) {
  if (key.substr(0, 6) == u"Hotkey" && parts_) parts_->hotkeys.Register(GestureOptionsOf(state_));
  // The change holds for this session whatever happens to the file; the user is told when it
  // could not be kept for the next.
  if (!WriteGestureOption(app_.settings(), state_, key)) {
    ShowResourceMessage(keyboardDialog_ ? keyboardDialog_->hwnd() : hwnd(), instance(), IDS_FILE_SAVE_FAILED,
                        MB_OK | MB_ICONEXCLAMATION);
  }
}

void CParquetaDlg::OpenAboutBox() {
  if (aboutDialog_) return;
  aboutDialog_ = std::make_unique<CAboutDlg>(instance(), [this] { aboutDialog_.reset(); });
  if (!aboutDialog_->CreateModeless(hwnd())) {
    // Nothing to show; a later "About" tries again.
    aboutDialog_.reset();
    return;
  }
  ShowWindow(aboutDialog_->hwnd(), SW_SHOW);
}

}  // namespace quadrelle::win32
