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

enum class TrayMouseAction { None, OpenPatternSettings, ShowMenu };
// The tray callback's lParam is the mouse message, or the shell's note that the user clicked
// the icon's balloon (which opens the pattern settings dialog as a double-click does).
TrayMouseAction TrayMouseActionFor(std::intptr_t mouseMessage);

enum class TrayCommand {
  None, PatternSettings, SoftwareRegistration, About, StartWithWindows, Exit,
  PutEveryWindowBack, KeyboardAndGestures,
};
// The command of a menu id as TrackPopupMenu returned it (0: dismissed).
TrayCommand TrayCommandFor(int menuId);

}  // namespace quadrelle
