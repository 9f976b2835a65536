#include "app/win32/main_dialog_parts.h"

#include "platform/trace.h"
#include "platform/win32/win32_boundary.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

namespace {

// The one-shot SaveTimer of the main dialog: a full save when one is pending.
void StartSaveTimer(HWND mainDialog) { SetTimer(mainDialog, kSaveTimerId, kSaveTimerMilliseconds, nullptr); }

}  // namespace

MainDialogParts::MainDialogParts(const Shared& shared)
    : gridServices{shared.instance,
                   shared.registrations,
                   shared.areaTable,
                   monitorQueries,
                   LoadResourceText(shared.instance, IDS_UNREGISTERED),
                   LoadResourceText(shared.instance, IDS_GRID_FONT_FACE)},
      gridWindows(gridServices),
      overlays(shared.state, gridWindows, shared.registrations),
      snapHost(shared.mainDialog, shared.monitorCombo, shared.monitors, shared.registrations, scannedWindows,
               processNames, shared.settings),
      snapping(shared.state, windows, gridWindows, overlays, snapHost, shared.areaTable, fittedWindows),
      placementScan(MainDialogPlacementScan::Parts{shared.mainDialog, windows, processNames, overlays,
                                                   shared.registrations, shared.areaTable, scannedWindows,
                                                   shared.settings.RegisteredAppNames, shared.displayChanges,
                                                   fittedWindows}),
      keyboardFitting(overlays, shared.areaTable, windows, snapHost, fittedWindows),
      hotkeys(shared.mainDialog, keyboardFitting),
      registrationPicker(shared.registrations),
      registrationMode(RegistrationModeWindows::Parts{shared.instance, shared.registrations, shared.settings,
                                                      gridWindows, registrationPicker, shared.registrationHost}),
      patternList(PatternListView::Parts{shared.instance, shared.mainDialog, shared.state, shared.registrations,
                                         shared.settings, gridWindows, overlays,
                                         [dialog = shared.mainDialog] { StartSaveTimer(dialog); },
                                         [this](int position, int slot) { patternEditing.StartEditing(position, slot); }}),
      patternEditing(PatternEditing::Parts{shared.instance, shared.mainDialog, shared.state, shared.registrations,
                                           shared.settings, gridWindows, patternList, shared.messageLoop,
                                           overlays,
                                           [dialog = shared.mainDialog] { StartSaveTimer(dialog); }}) {
  const bool hooked =
      moveEnds.Start(EVENT_SYSTEM_MOVESIZEEND, EVENT_SYSTEM_MOVESIZEEND, shared.mainDialog, kWindowMoveEndedMessage);
  TraceDecision("move ended hook", hooked ? "Set" : "Refused");
}

void MainDialogParts::ForwardDisplayMessageToGridWindows(UINT message, WPARAM wParam, LPARAM lParam) {
  for (std::size_t i = 0; i < gridWindows.Count(); ++i) {
    // Our own windows, on this thread: answered at once.
    if (const HWND window = gridWindows.At(i).hwnd()) SendMessageW(window, message, wParam, lParam);
  }
}

}  // namespace quadrelle::win32
