#pragma once

#include <windows.h>

#include <memory>

#include "app/scan_tick.h"
#include "app/hotkey_bindings.h"
#include "app/tray_menu_rules.h"
#include "app/win32/about_dialog.h"
#include "app/win32/keyboard_gestures_dialog.h"
#include "app/win32/main_dialog_parts.h"
#include "app/win32/tray_icon.h"
#include "model/running_state.h"
#include "platform/win32/ui/controls.h"
#include "platform/win32/ui/dialog.h"
#include "platform/win32/ui/message_loop.h"
#include "platform/win32/ui/unique_handles.h"
#include "settings/configuration_services.h"

namespace quadrelle::win32 {

class CParquetaApp;

// The hidden main dialog (template IDD_PATTERN_SETTINGS): the owner of the running system's
// state and of the parts built on it (MainDialogParts), and the window that the hook library,
// the tray icon and the timers talk to. Shown, it is the "Pattern Settings" dialog; closing it
// only hides it. Destroying its window ends the program.
class CParquetaDlg : public Dialog,
                     public MessageFilter,
                     public HandledMessageObserver,
                     private ScanTickHost,
                     private RegistrationModeHost {
 public:
  explicit CParquetaDlg(CParquetaApp& app);
  ~CParquetaDlg() override;

  // Creates the hidden window without a parent (OnInitDialog runs inside); false when the
  // window could not be made.
  bool Create();

  CParquetaApp& app() { return app_; }
  RunningState& state() { return state_; }

  // The tray icon.
  bool AddTrayIcon();
  // After "TaskbarCreated": adds the icon again, or keeps the one the shell still has.
  bool RestoreTrayIcon();
  void OpenPatternSettings();
  void ShowTrayMenu();
  // Tray "Exit" and the uninstaller's request: an open hint message or URL dialog goes first,
  // then the window, and with it the program, ends.
  void ExitProgram();

  // Hides the dialog, with the hint message first when it was visible. Also the Close
  // button's and [Esc]'s operation.
  void ClosePatternSettings();
  bool IsRegistrationDialogVisible() const;
  // Sends a display or device message on to the About box and every grid window.
  void ForwardDisplayMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void RebuildAfterDisplayChange() override;
  void DestroyGridWindows();
  // Closes the hint message or URL dialog, ends registration mode, hides the main dialog.
  void CloseSecondaryDialogs();

  // One-shot timer of a full save; changes start it after they are written.
  void StartSaveTimer() override;

  // [Enter] and [Esc] of every window of the thread (the message loop's main-window filter).
  bool PreTranslateMessage(MSG& message) override;
  // Any message but the placement scan's own may come from something the user did: the scan
  // timer then runs at least once, to compare the registrations and the patterns.
  void MessageHandled(const MSG& message) override;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode, HWND control) override;
  LRESULT OnNotify(const NMHDR& header) override;
  // The dialog has no OK button: [Enter] never ends it.
  void OnOK() override {}
  void OnCancel() override { ClosePatternSettings(); }
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnWindowDestroyed() override;

 private:
  // ScanTickHost
  bool TaskbarSettlesAfterDisplayChange() override;
  std::optional<Rect> TaskbarRect() override;
  void PlacementScan() override;
  bool PlacementScanHasPendingWork() override;
  bool IsPickingRegistrationArea() override;
  bool RebuildMustWait() override;
  void RegistrationModeTick() override;

  // RegistrationModeHost
  bool IsEditingDividers() override { return state_.isEditing; }
  void HideAllGridWindows() override;
  void ShowSaveFailed() override;

  void OnTrayCallback(LPARAM mouseMessage);
  // Shows a balloon over the tray icon; a click on it is taken for this one from then on.
  void ShowBalloon(TrayBalloon balloon, const std::u16string& title, const std::u16string& text,
                   TrayIcon::BalloonIcon icon);
  // Registers the hotkeys of the options; the first refusal of this start shows a balloon.
  void RegisterHotkeys();
  // The configuration's start-up sequence: monitors, patterns, registrations, older settings.
  // False when no monitor can be listed.
  bool LoadConfiguration();
  void OnTimer(UINT_PTR id);
  // Starts the ScanTimer while something waits for its ticks, and stops it otherwise.
  void UpdateScanTimer();
  void OnSaveTimer();
  void OnDestroy();
  void AllowMessagesFromLowerIntegrity();
  void RemoveMessageFilter();

  void OpenAboutBox();
  void OpenKeyboardAndGestures();
  // The keyboard page changed the option of this "Option" key: written, and applied at once.
  void OnGestureOptionChanged(std::u16string_view key);
  void RunHintMessage();
  // The name of the key that shows the overlay, as the texts telling the user to hold it give it.
  std::u16string OverlayKeyName() const;

  bool IsAnyGridWindowVisible() const;
  // Which of the program's windows are visible, as the tray's double click and menu decide on.
  TrayContext CurrentTrayContext() const;

  CParquetaApp& app_;
  RunningState state_;
  ConfigurationServices services_;
  UINT taskbarCreatedMessage_ = 0;
  // Requests of other processes (running_instance.h).
  UINT openPatternSettingsRequest_ = 0;
  UINT exitRequest_ = 0;
  bool scanTimerRunning_ = false;

  ComboBox monitorCombo_;
  ListView patternList_;

  UniqueModule user32Module_;
  using ChangeWindowMessageFilterFunction = BOOL(WINAPI*)(UINT, DWORD);
  ChangeWindowMessageFilterFunction changeMessageFilter_ = nullptr;

  TrayIcon trayIcon_;
  // No settings existed when the program started: the tray icon greets the user once.
  bool firstStart_ = false;
  // The balloon the tray icon showed last, which a click on a balloon is for.
  TrayBalloon lastBalloon_ = TrayBalloon::None;
  // ExitProgram ran inside a handler that runs under another of the program's: see OnDestroy.
  bool exitInsideAnotherHandler_ = false;
  HICON appIcon_ = nullptr;  // shared resource icon: not destroyed
  UniqueIcon smallIcon_;     // the caption's icon
  std::unique_ptr<CAboutDlg> aboutDialog_;
  RefusedHotkeyReport refusedHotkeys_;
  std::unique_ptr<CKeyboardGesturesDlg> keyboardDialog_;
  // Made when the window is initialised, gone when it is destroyed.
  std::unique_ptr<MainDialogParts> parts_;
};

}  // namespace quadrelle::win32
