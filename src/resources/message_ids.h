#pragma once

#include <cstdint>

namespace quadrelle {

// The main dialog's own messages and timers, in one table. The resource ids are beside it in
// resource_ids.h. The dialog also reacts to registered messages, whose numbers the system
// chooses at run time: "TaskbarCreated", and the requests of a second start and of the
// uninstaller (app/win32/running_instance.h).

// Posted by the hook library (what they carry: hook/hook_messages.h).
// WM_USER + 100; wParam: the mouse message, lParam: the screen point of the event
constexpr unsigned kHookMouseMessage = 0x0400 + 100;
constexpr unsigned kHookKeyMessage = 0x0400 + 101;    // WM_USER + 101; wParam: virtual key, lParam: key lParam
// The tray icon's callback; lParam: the mouse message over the icon.
constexpr unsigned kTrayCallbackMessage = 0x0400 + 7;  // WM_USER + 7
// Posted by the program's own WinEvent hook: a window of another program ended its move or
// size loop. wParam: the window; lParam: the event (EVENT_SYSTEM_MOVESIZEEND).
constexpr unsigned kWindowMoveEndedMessage = 0x8000 + 1;  // WM_APP + 1
// Posted by the browser address reader's threads: an answer has arrived.
constexpr unsigned kBrowserAnswerMessage = 0x8000 + 3;  // WM_APP + 3
// Posted by the placement scan to itself (one at a time): window events were noted, or a scan
// stopped at its deadline with windows left; the next scan runs once the messages queued before
// it are handled, and takes every event noted until then.
constexpr unsigned kPlacementScanMessage = 0x0400 + 110;  // WM_USER + 110

// ScanTimer: the placement scan and the registration-mode tick, repeating.
constexpr std::uintptr_t kScanTimerId = 211;
constexpr unsigned kScanTimerMilliseconds = 200;
// PlacementFollowUpTimer: one-shot, a placement scan soon after a window was created, while it
// may be shown any moment.
constexpr std::uintptr_t kPlacementFollowUpTimerId = 212;
constexpr unsigned kPlacementFollowUpTimerMilliseconds = 10;
// SnapTimer: the one-shot second fit after a snap.
constexpr std::uintptr_t kSnapTimerId = 300;
constexpr unsigned kSnapTimerMilliseconds = 200;
// SaveTimer: the one-shot full save that changes start after they are written.
constexpr std::uintptr_t kSaveTimerId = 301;
constexpr unsigned kSaveTimerMilliseconds = 100;
// ReleaseWatchTimer: while a window released with [Shift] held still runs its move loop, checks
// whether the loop has ended, repeating until it has.
constexpr std::uintptr_t kReleaseWatchTimerId = 302;
constexpr unsigned kReleaseWatchMilliseconds = 10;
// MonitorNumberTimer: one-shot, on a monitor's number mark (not the main dialog): the mark
// hides again (kMonitorNumberMarkMilliseconds).
constexpr std::uintptr_t kMonitorNumberTimerId = 250;

// PatternNameTimer of a grid window: one shot, ends the display of the name of a pattern the
// wheel turned to.
constexpr std::uintptr_t kPatternNameTimerId = 239;
constexpr unsigned kPatternNameMilliseconds = 1500;

// The hotkeys registered on the main dialog (RegisterHotKey ids): this plus the action's index,
// WM_HOTKEY's wParam.
constexpr int kFirstHotkeyId = 230;

}  // namespace quadrelle
