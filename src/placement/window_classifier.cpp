#include "placement/window_classifier.h"

#include <string_view>
#include <utility>

namespace quadrelle {

namespace {

// Processes whose windows are never placed: control-panel hosts and the like.
constexpr std::u16string_view kRundllName = u"RUNDLL32";
constexpr std::u16string_view kLcdControlName = u"LCDCTRL";
// The shell: only its folder windows and its picture viewer are placed.
constexpr std::u16string_view kShellName = u"EXPLORER";
constexpr std::u16string_view kPictureViewerClass = u"ShImgVw:CPreviewWnd";
constexpr std::u16string_view kPictureViewerName = u"SHIMGVW";
constexpr std::u16string_view kFolderClass = u"CabinetWClass";
constexpr std::u16string_view kExplorerFolderClass = u"ExploreWClass";

bool HasStyles(std::uint32_t style, std::uint32_t wanted) { return (style & wanted) == wanted; }

}  // namespace

WindowLook WindowClassifier::LookAt(WindowId window) {
  const std::uint32_t style = windows_.Style(window);
  WindowLook look;
  look.placeableStyle = HasStyles(style, kStyleSystemMenu | kStyleSizingFrame);
  look.visible = look.placeableStyle && windows_.IsVisible(window);
  // Only a visible window with the child style is asked whether it is top-level: a hidden one
  // is not placed either way.
  look.innerWindow = (style & kStyleChild) != 0 && (!look.visible || !windows_.IsTopLevel(window));
  return look;
}

WindowClassification WindowClassifier::Classify(WindowId window, const WindowLook& look) {
  if (!look.Placeable()) return {ScanOutcome::NotPlaceable, {}};
  std::u16string name = appNames_.AppNameOfWindow(window);
  if (name.empty()) return {ScanOutcome::NoProcess, {}};
  if (name == kRundllName || name == kLcdControlName) return {ScanOutcome::SystemHelper, {}};
  if (name == kShellName) {
    const std::u16string className = windows_.ClassName(window);
    if (className == kPictureViewerClass) {
      name = kPictureViewerName;
    } else if (className != kFolderClass && className != kExplorerFolderClass) {
      return {ScanOutcome::ShellWindow, {}};  // the desktop, the task bar and the shell's other windows
    }
  }
  return {std::nullopt, std::move(name)};
}

}  // namespace quadrelle
