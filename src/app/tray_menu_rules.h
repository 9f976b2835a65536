#pragma once

#include <cstdint>

namespace quadrelle {

// What the tray's menu and double-click depend on.
struct TrayContext {
  bool mainDialogVisible = false;
  bool anyGridWindowVisible = false;
  bool registrationDialogVisible = false;
  bool aboutBoxVisible = false;
};

// The tray menu entries that are grayed and disabled.
struct TrayMenuGraying {
  bool patternSettings = false;
  bool softwareRegistration = false;
  bool about = false;
};

// While the pattern settings dialog, an overlay or the registration dialog is on screen the
// user is busy with one of them: neither may be started again. The About box exists once.
TrayMenuGraying DecideTrayMenuGraying(const TrayContext& context);

// A double-click on the icon opens the pattern settings dialog only when nothing of the above
// is on screen.
bool ShouldOpenPatternSettings(const TrayContext& context);

// The balloons the icon shows. The shell's note of a click does not say which balloon was
// clicked: it is the one the icon asked for last, since a new balloon takes the place of the
// one before.
enum class TrayBalloon { None, FirstStart, HotkeysRefused };

enum class TrayMouseAction { None, OpenPatternSettings, OpenKeyboardAndGestures, ShowMenu };
// The tray callback's lParam is the mouse message, or the shell's note that the user clicked
// the icon's balloon `lastBalloon`. A click on the first start's balloon opens the pattern
// settings dialog as a double-click does; one on the balloon of refused hotkeys opens the page
// where they are changed.
TrayMouseAction TrayMouseActionFor(std::intptr_t mouseMessage, TrayBalloon lastBalloon);

enum class TrayCommand {
  None, PatternSettings, SoftwareRegistration, About, StartWithWindows, Exit,
  PutEveryWindowBack, KeyboardAndGestures,
};
// The command of a menu id as TrackPopupMenu returned it (0: dismissed).
TrayCommand TrayCommandFor(int menuId);

}  // namespace quadrelle
