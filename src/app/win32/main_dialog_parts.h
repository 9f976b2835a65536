#pragma once

#include <windows.h>

#include "app/win32/main_dialog_hotkeys.h"
#include "app/win32/main_dialog_placement_scan.h"
#include "app/win32/main_dialog_snap_host.h"
#include "app/win32/pattern_editing.h"
#include "app/win32/pattern_list_view.h"
#include "grid/overlay_display.h"
#include "grid/win32/grid_window_list.h"
#include "grid/win32/grid_window_services.h"
#include "model/running_state.h"
#include "monitors/monitor_list.h"
#include "patterns/area_table.h"
#include "patterns/win32/win32_monitor_queries.h"
#include "placement/fitted_windows.h"
#include "placement/keyboard_fitting.h"
#include "placement/scanned_windows.h"
#include "placement/shift_drag_snapping.h"
#include "placement/win32/win32_window_system.h"
#include "platform/win32/win_event_hook.h"
#include "platform/win32/ui/message_loop.h"
#include "registration/global_variable.h"
#include "registration/win32/process_name_lookup.h"
#include "registration_ui/win32/registration_area_picker.h"
#include "registration_ui/win32/registration_mode_windows.h"
#include "settings/settings_store.h"

namespace quadrelle::win32 {

// The parts of the main dialog, made once its window and controls exist and kept until the
// window is destroyed; the dialog calls each part directly. Grid windows come and go with the
// display configuration inside `gridWindows`; the other parts stay.
struct MainDialogParts {
  struct Shared {
    HINSTANCE instance;
    HWND mainDialog;
    HWND monitorCombo;
    RunningState& state;
    CGlobalVariable& registrations;
    AreaTable& areaTable;
    const MonitorList& monitors;
    SettingsStore& settings;
    RegistrationModeHost& registrationHost;
    MessageLoop& messageLoop;
    const DisplayChangeFlags& displayChanges;
  };
  explicit MainDialogParts(const Shared& shared);
  MainDialogParts(const MainDialogParts&) = delete;
  MainDialogParts& operator=(const MainDialogParts&) = delete;

  // Sends a display or device message to every grid window in list order.
  void ForwardDisplayMessageToGridWindows(UINT message, WPARAM wParam, LPARAM lParam);

  Win32MonitorQueries monitorQueries;
  GridWindowServices gridServices;
  // One hidden grid window per monitor slot, owned by the main dialog.
  GridWindowList gridWindows;
  // Filled by the placement scan; the snapping reads the last scan's windows.
  ScannedWindowLists scannedWindows;
  ProcessNameLookup processNames;

  // The windows the snap and the hotkeys fitted into areas: a fitted window dragged out gets its
  // size back, the hotkeys bring them to the front or put them back.
  FittedWindows fittedWindows;

  // The desktop's windows, for the snapping and the placement scan.
  Win32WindowSystem windows;
  // What the grid windows show: the snapping's overlay, hide-all, the registered patterns the
  // snapping and the placement scan ask for, each monitor's pattern again after an edit.
  OverlayDisplay overlays;
  MainDialogSnapHost snapHost;
  // HookMouseMessage, HookKeyMessage, the SnapTimer and the fit on release.
  ShiftDragSnapping snapping;
  // The ends of other programs' move loops, posted as kWindowMoveEndedMessage. Without it the
  // release watch alone finds the end of a released window's move loop.
  WinEventHook moveEnds;
  // ScanTimer: places new windows of registered software.
  MainDialogPlacementScan placementScan;

  KeyboardFitting keyboardFitting;
  // WM_HOTKEY.
  MainDialogHotkeys hotkeys;

  // The grid windows' input in registration mode; registration mode sets it on them.
  RegistrationAreaPicker registrationPicker;
  // The registration dialog and registration mode.
  RegistrationModeWindows registrationMode;

  // The pattern controls of the dialog and the divider editor that its Edit button starts.
  PatternListView patternList;
  PatternEditing patternEditing;
};

}  // namespace quadrelle::win32
