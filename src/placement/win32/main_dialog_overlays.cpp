#include "placement/win32/main_dialog_overlays.h"

#include "platform/win32/win32_boundary.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

MainDialogOverlays::MainDialogOverlays(const Parts& parts)
    : mainDialog_(parts.mainDialog),
      state_(parts.state),
      services_{parts.instance,
                parts.registrations,
                parts.areaTable,
                monitorQueries_,
                parts.settings,
                LoadResourceText(parts.instance, IDS_UNREGISTERED),
                LoadResourceText(parts.instance, IDS_GRID_FONT_FACE),
                {}},
      grids_(services_),
      snapping_(parts.state, grids_, parts.mainDialog, parts.monitorCombo, parts.monitors, parts.registrations,
                scannedWindows_, processNames_),
      placementScan_(MainDialogPlacementScan::Parts{processNames_, snapping_, parts.registrations, parts.areaTable,
                                                    scannedWindows_, parts.settings.RegisteredAppNames}) {}

void MainDialogOverlays::ForwardDisplayMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  for (std::size_t i = 0; i < grids_.Count(); ++i) {
    // Our own windows, on this thread: answered at once.
    if (const HWND window = grids_.At(i).hwnd()) SendMessageW(window, message, wParam, lParam);
  }
}

}  // namespace quadrelle::win32
