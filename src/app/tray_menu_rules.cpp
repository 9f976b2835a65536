#include "app/tray_menu_rules.h"

#include "resources/resource_ids.h"

namespace quadrelle {

namespace {
constexpr std::intptr_t kLeftButtonDoubleClick = 0x203;  // WM_LBUTTONDBLCLK
constexpr std::intptr_t kRightButtonUp = 0x205;          // WM_RBUTTONUP
constexpr std::intptr_t kBalloonClicked = 0x405;         // NIN_BALLOONUSERCLICK
}  // namespace

TrayMenuGraying DecideTrayMenuGraying(const TrayContext& context) {
  TrayMenuGraying graying;
  const bool busy = context.mainDialogVisible || context.anyGridWindowVisible || context.registrationDialogVisible;
  graying.patternSettings = busy;
  graying.softwareRegistration = busy;
  graying.about = context.aboutBoxVisible;
  return graying;
}

bool ShouldOpenPatternSettings(const TrayContext& context) {
  return !context.mainDialogVisible && !context.anyGridWindowVisible && !context.registrationDialogVisible;
}

TrayMouseAction TrayMouseActionFor(std::intptr_t mouseMessage, TrayBalloon lastBalloon) {
  switch (mouseMessage) {
    case kLeftButtonDoubleClick:
      return TrayMouseAction::OpenPatternSettings;
    case kBalloonClicked:
      switch (lastBalloon) {
        case TrayBalloon::FirstStart:
          return TrayMouseAction::OpenPatternSettings;
        case TrayBalloon::HotkeysRefused:
          return TrayMouseAction::OpenKeyboardAndGestures;
        case TrayBalloon::None:
          break;
      }
      return TrayMouseAction::None;
    case kRightButtonUp:
      return TrayMouseAction::ShowMenu;
    default:
      return TrayMouseAction::None;
  }
}

TrayCommand TrayCommandFor(int menuId) {
  switch (menuId) {
    case ID_TRAY_PATTERN_SETTINGS:
      return TrayCommand::PatternSettings;
    case ID_TRAY_SOFTWARE_REGISTRATION:
      return TrayCommand::SoftwareRegistration;
    case ID_TRAY_ABOUT:
      return TrayCommand::About;
    case ID_TRAY_START_WITH_WINDOWS:
      return TrayCommand::StartWithWindows;
    case ID_TRAY_EXIT:
      return TrayCommand::Exit;
    case ID_TRAY_PUT_BACK:
      return TrayCommand::PutEveryWindowBack;
    case ID_TRAY_KEYBOARD_AND_GESTURES:
      return TrayCommand::KeyboardAndGestures;
    default:
      return TrayCommand::None;
  }
}

}  // namespace quadrelle
