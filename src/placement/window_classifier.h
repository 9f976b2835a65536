#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "placement/scan_outcomes.h"
#include "placement/window_system.h"
#include "placement/window_app_names.h"
#include "platform/window_id.h"

namespace quadrelle {

// What the placement scan sees of a window before it asks for its process.
struct WindowLook {
  bool placeableStyle = false;  // a sizing frame and a system menu
  bool visible = false;         // asked only for a window of placeable style
  bool innerWindow = false;     // a window inside another window (the window events name those too)

  bool Placeable() const { return visible && !innerWindow; }
  // Hidden top-level window that could be placed once shown.
  bool HiddenButPlaceable() const { return placeableStyle && !visible && !innerWindow; }
};

// A window as the placement scan classifies it: why it is never placed, or the application it
// belongs to, under the name registrations use.
struct WindowClassification {
  // NotPlaceable, NoProcess, SystemHelper or ShellWindow; none for a window of an application.
  std::optional<ScanOutcome> refused;
  std::u16string appName;  // after the shell's rules: the picture viewer has a name of its own
};

// Tells the windows that can be placed from the others: hidden windows, windows without a
// sizing frame or a system menu, windows inside others, windows of processes not found, of the
// system's helpers and of the shell apart from its folders and its picture viewer.
class WindowClassifier {
 public:
  WindowClassifier(WindowSystem& windows, WindowAppNames& appNames) : windows_(windows), appNames_(appNames) {}

  // A scan begins: names are looked up afresh.
  void StartScan() { appNames_.StartScan(); }
  WindowLook LookAt(WindowId window);
  WindowClassification Classify(WindowId window, const WindowLook& look);

 private:
  WindowSystem& windows_;
  WindowAppNames& appNames_;
};

}  // namespace quadrelle
