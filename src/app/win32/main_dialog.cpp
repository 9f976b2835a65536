#include "app/win32/main_dialog.h"

#include "app/overlay_key_texts.h"
#include "app/win32/application.h"
#include "app/win32/running_instance.h"
#include "hook/hook_messages.h"
#include "hook/win32/hook_library.h"
#include "monitors/win32/win32_monitor_combo.h"
#include "placement/outcome_names.h"
#include "platform/trace.h"
#include "platform/win32/ui/message_box.h"
#include "platform/win32/ui/running_handlers.h"
#include "platform/win32/win32_boundary.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "settings/startup_sequence.h"

namespace quadrelle::win32 {

namespace {

InterfaceWords LoadInterfaceWords(HINSTANCE instance) {
  InterfaceWords words;
  words.patternWords.pattern = LoadResourceText(instance, IDS_PATTERN_WORD);
  words.patternWords.none = LoadResourceText(instance, IDS_PATTERN_NONE_NAME);
  words.monitor = LoadResourceText(instance, IDS_MONITOR_WORD);
  words.monitorItemNamed = LoadResourceText(instance, IDS_MONITOR_ITEM_NAMED);
  words.monitorItemUnnamed = LoadResourceText(instance, IDS_MONITOR_ITEM_UNNAMED);
  return words;
}

}  // namespace

CParquetaDlg::CParquetaDlg(CParquetaApp& app)
    : Dialog(app.instance(), IDD_PATTERN_SETTINGS),
      app_(app),
      services_{app.settings(), app.legacyRegistry(), app.globals(), app.displays(), app.monitors(),
                LoadInterfaceWords(app.instance())} {
  appIcon_ = LoadIconW(app.instance(), MAKEINTRESOURCEW(IDI_APP_ICON));
}

CParquetaDlg::~CParquetaDlg() {
  // The window normally is gone by now (tray "Exit"); a window still there is cleaned up with
  // this object's handlers, not the bare default.
  Destroy();
}

bool CParquetaDlg::Create() { return CreateModeless(nullptr); }

bool CParquetaDlg::OnInitDialog() {
  taskbarCreatedMessage_ = RegisterWindowMessageW(L"TaskbarCreated");
  openPatternSettingsRequest_ = RegisterWindowMessageW(kOpenPatternSettingsRequest);
  exitRequest_ = RegisterWindowMessageW(kExitRequest);
  monitorCombo_.Attach(hwnd(), IDC_MONITOR_COMBO);
  patternList_.Attach(hwnd(), IDC_PATTERN_LIST);

  if (!LoadConfiguration()) {
    // No monitor could be listed: nothing else is built, the program ends.
    ShowResourceMessage(hwnd(), instance(), IDS_UNEXPECTED_ERROR, MB_OK | MB_ICONHAND);
    PostQuitMessage(0);
    return true;
  }
  parts_ = std::make_unique<MainDialogParts>(MainDialogParts::Shared{instance(), hwnd(), monitorCombo_.hwnd(), state_,
                                                                     app_.globals(), app_.areaTable(), app_.monitors(),
                                                                     app_.settings(), *this, app_.messageLoop(),
                                                                     app_.displayChanges()});
  parts_->gridWindows.CreateGridWindows(state_, hwnd());
  parts_->patternList.FillPatternList();
  monitorCombo_.Select(0);
  parts_->patternList.ShowMonitorPatterns(0);
  if (!AddTrayIcon()) {
    PostQuitMessage(0);  // without a tray icon nobody could reach the program
  } else if (firstStart_) {
    // A first start shows nothing else: the user learns where the program is and what it does.
    ShowBalloon(TrayBalloon::FirstStart, LoadResourceText(instance(), IDS_FIRST_START_TITLE),
                WithOverlayKeyName(LoadResourceText(instance(), IDS_FIRST_START_TEXT), OverlayKeyName()),
                TrayIcon::BalloonIcon::Information);
  }
  RegisterHotkeys();
  AllowMessagesFromLowerIntegrity();
  SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(appIcon_));
  smallIcon_ = LoadSmallIcon(instance(), IDI_APP_ICON);
  SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_ ? smallIcon_.get() : appIcon_));
  // Hidden until registration mode; the tray menu and the display-change rebuild find it.
  parts_->registrationMode.CreateRegistrationDialog(hwnd());
  // From here on the hook library finds this window and the message loop routes keys to it.
  SetPropW(hwnd(), QUADRELLE_MAIN_DIALOG_PROPERTY, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(1)));
  app_.messageLoop().SetMainWindow(hwnd(), this);
  app_.messageLoop().SetHandledMessageObserver(this);
  UpdateScanTimer();  // the first tick looks at every window
  return true;
}

std::u16string CParquetaDlg::OverlayKeyName() const {
  return LoadResourceText(instance(), OverlayKeyNameStringId(GestureOptionsOf(state_).overlayKey));
}

bool CParquetaDlg::LoadConfiguration() {
  const StartupOutcome outcome = RunStartupSequence(state_, services_);
  if (!outcome.monitorsListed) return false;
  firstStart_ = outcome.firstStart;
  ShowMonitorComboItems(monitorCombo_.hwnd(), outcome.monitorComboTexts);
  if (outcome.migrationSaveFailed || outcome.renumberingSaveFailed) {
    ShowResourceMessage(hwnd(), instance(), IDS_FILE_SAVE_FAILED, MB_OK | MB_ICONEXCLAMATION);
  }
  return true;
}

void CParquetaDlg::AllowMessagesFromLowerIntegrity() {
  // Looked up at run time, so that the program also starts where User32 lacks it. The tray's
  // callback comes from another process (the hook library runs in this one), and so does a
  // second start's request, which must reach a program that was started as administrator.
  // The uninstaller's request to end is not let in from below.
  user32Module_.reset(LoadLibraryW(L"User32.dll"));
  if (!user32Module_) return;
  changeMessageFilter_ = reinterpret_cast<ChangeWindowMessageFilterFunction>(
      reinterpret_cast<void*>(GetProcAddress(user32Module_.get(), "ChangeWindowMessageFilter")));
  if (changeMessageFilter_ == nullptr) return;
  changeMessageFilter_(kTrayCallbackMessage, MSGFLT_ADD);
  if (openPatternSettingsRequest_ != 0) changeMessageFilter_(openPatternSettingsRequest_, MSGFLT_ADD);
}

void CParquetaDlg::RemoveMessageFilter() {
  if (!user32Module_) return;
  if (changeMessageFilter_ != nullptr) {
    changeMessageFilter_(kTrayCallbackMessage, MSGFLT_REMOVE);
    if (openPatternSettingsRequest_ != 0) changeMessageFilter_(openPatternSettingsRequest_, MSGFLT_REMOVE);
  }
  changeMessageFilter_ = nullptr;
  user32Module_.reset();
}

bool CParquetaDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  result = 0;
  switch (message) {
    case kTrayCallbackMessage:
      OnTrayCallback(lParam);
      return false;  // then the default processing
    case kHookMouseMessage:
      // The hook library does not wait for the answer. Decoded once, here: the snapping takes
      // the typed event with the point where it happened.
      if (!parts_) return true;
      if (const std::optional<HookMouseEvent> event = DecodeHookMouse(wParam, lParam)) {
        TraceDecision("hook mouse", OutcomeName(parts_->snapping.OnHookMouse(*event)), wParam);
      } else {
        TraceDecision("hook mouse", "NotAHookEvent", wParam);
      }
      return true;
    case kHookKeyMessage:
      if (parts_) {
        TraceDecision("hook key", OutcomeName(parts_->snapping.OnHookKey(DecodeHookKey(wParam, lParam))), wParam);
      }
      return true;
    case kWindowMoveEndedMessage:
      if (parts_) {
        const WindowId window = ToWindowId(reinterpret_cast<HWND>(wParam));
        TraceDecision("move ended", OutcomeName(parts_->snapping.OnWindowMoveEnded(window)), window);
      }
      return true;
    case WM_TIMER:
      OnTimer(wParam);
      return false;
    case WM_HOTKEY:
      if (parts_) {
        if (const auto outcome = parts_->hotkeys.OnHotkey(wParam)) TraceDecision("hotkey", OutcomeName(*outcome), wParam);
      }
      return true;
    case kBrowserAnswerMessage:
      if (parts_) parts_->placementScan.OnBrowserAnswer();
      UpdateScanTimer();
      return true;
    case kPlacementScanMessage:
      if (parts_) parts_->placementScan.OnScanMessage();
      UpdateScanTimer();
      return true;
    case WM_DISPLAYCHANGE:
      app_.displayChanges().displayChanged = true;
      ForwardDisplayMessage(message, wParam, lParam);
      UpdateScanTimer();  // the rebuild waits for the next tick
      return true;
    case WM_DEVICECHANGE:
      app_.displayChanges().deviceChanged = true;
      ForwardDisplayMessage(message, wParam, lParam);
      return true;
    case WM_CLOSE:
      ClosePatternSettings();
      return true;
    case WM_DESTROY:
      OnDestroy();
      return false;
    default:
      break;
  }
  if (taskbarCreatedMessage_ != 0 && message == taskbarCreatedMessage_) {
    // The shell was restarted: the icon must be there again, or nobody could reach the program.
    if (!RestoreTrayIcon()) PostQuitMessage(0);
    return false;
  }
  if (openPatternSettingsRequest_ != 0 && message == openPatternSettingsRequest_) {
    // A second start: the same as a double click on the tray icon.
    OpenPatternSettings();
    return true;
  }
  if (exitRequest_ != 0 && message == exitRequest_) {
    ExitProgram();
    return true;
  }
  return false;
}

void CParquetaDlg::OnCommand(int id, int notifyCode, HWND control) {
  if (id == IDC_CLOSE_BUTTON && notifyCode == BN_CLICKED) {
    ClosePatternSettings();
    return;
  }
  if (parts_ && parts_->patternList.OnCommand(id, notifyCode)) return;
  Dialog::OnCommand(id, notifyCode, control);
}

LRESULT CParquetaDlg::OnNotify(const NMHDR& header) {
  if (!parts_) return 0;
  return parts_->patternList.OnNotify(header).value_or(0);
}

void CParquetaDlg::OnDestroy() {
  KillTimer(hwnd(), kSnapTimerId);
  KillTimer(hwnd(), kReleaseWatchTimerId);
  KillTimer(hwnd(), kSaveTimerId);
  // Ended from inside a nested loop (a question, a menu or a dialog that a part runs), the code
  // of that part resumes when the loop ends with this window: the parts, their grid window
  // objects and the patterns they work on then go with this object. The windows go now.
  const bool partsInUse =
      exitInsideAnotherHandler_ || (parts_ && parts_->registrationMode.IsRunningADialog());
  if (partsInUse) {
    state_.isEditing = false;
    app_.areaTable().Clear();
  } else {
    DestroyGridWindows();
    state_.patterns.clear();
    state_.appliedPatterns.Clear();
  }
  trayIcon_.Remove();
  RemoveMessageFilter();
  aboutDialog_.reset();
  keyboardDialog_.reset();
  if (parts_) parts_->registrationMode.EndMode();
  if (!partsInUse) parts_.reset();
  KillTimer(hwnd(), kScanTimerId);
  scanTimerRunning_ = false;
  RemovePropW(hwnd(), QUADRELLE_MAIN_DIALOG_PROPERTY);
  app_.messageLoop().SetHandledMessageObserver(nullptr);
  app_.messageLoop().SetMainWindow(nullptr, nullptr);
}

void CParquetaDlg::OnWindowDestroyed() {
  // The main window is gone: the message loop, and with it the program, ends.
  PostQuitMessage(0);
}

void CParquetaDlg::StartSaveTimer() {
  if (hwnd() != nullptr) SetTimer(hwnd(), kSaveTimerId, kSaveTimerMilliseconds, nullptr);
}

}  // namespace quadrelle::win32
