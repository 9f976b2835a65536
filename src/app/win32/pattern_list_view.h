#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <optional>

#include "app/win32/monitor_number_window.h"
#include "grid/overlay_display.h"
#include "grid/win32/grid_window_list.h"
#include "model/running_state.h"
#include "platform/win32/ui/controls.h"
#include "registration/global_variable.h"
#include "settings/settings_store.h"

namespace quadrelle::win32 {

// The pattern controls of the "Pattern Settings" dialog: the monitor combo box, the list view
// with one thumbnail per pattern (the applied pattern of the chosen monitor framed), and the
// Apply, Edit and Delete buttons.
class PatternListView {
 public:
  struct Parts {
    HINSTANCE instance;
    HWND dialog;
    RunningState& state;
    CGlobalVariable& registrations;
    SettingsStore& settings;
    GridWindowList& gridWindows;
    OverlayDisplay& overlays;
    std::function<void()> startSaveTimer;
    // The Edit button: the divider editor starts on the pattern at that list position, on the
    // monitor of that slot.
    std::function<void(int position, int slot)> startEditing;
  };
  explicit PatternListView(const Parts& parts);

  // The image list of the 18 drawn thumbnails and those of the user's patterns, the icon
  // spacing and one item per pattern.
  void FillPatternList();
  // One item for the pattern at `position` at the end of the list.
  void AddPatternItem(const Pattern& pattern, int position);
  // After the pattern list was loaded again: the items anew.
  void RefillItems();
  // Selects and frames the applied pattern of the monitor of that combo item, then the buttons.
  void ShowMonitorPatterns(int comboIndex);
  void ShowSelectedMonitorPatterns() { ShowMonitorPatterns(monitorCombo_.CurrentSelection()); }
  void UpdateApplyButton();
  void UpdateApplyButtonFor(int item);
  void UpdateEditButton();
  // Delete and Edit for the selected and focused item, as after a change of the selection.
  void UpdateDeleteAndEditButtons();
  // The pictures of the user's patterns, made from their dividers, after a change of them.
  void RemakeUserThumbnails();
  // After "Save as": the new last pattern's item, selected and scrolled into view, the buttons.
  void AddSavedPattern();

  // The dialog's commands and notifications of these controls; true when handled.
  bool OnCommand(int id, int notifyCode);
  std::optional<LRESULT> OnNotify(const NMHDR& header);

  // Each monitor shows its number for a moment, as when the dialog opens; the marks go at once
  // when it closes.
  void IdentifyMonitors();
  void HideMonitorNumbers() { identification_.HideAll(); }

  HWND ListHandle() const { return list_.hwnd(); }
  HWND ComboHandle() const { return monitorCombo_.hwnd(); }
  // The slot of the monitor chosen in the combo box, or -1.
  int SelectedSlot() const;

 private:
  int SlotOfComboItem(int comboIndex) const;
  int DisplayNumberOfComboItem(int comboIndex) const;
  void ApplyToMonitor(int comboIndex, int position, bool save);
  void OnApply();
  void OnEdit();
  void OnDelete();
  void OnDoubleClick();
  void OnEndLabelEdit(const NMLVDISPINFOW& info);
  void OnKeyDown(WORD key);
  void EnableButtonsFor(int item);
  void FocusDialog() const;

  Parts parts_;
  ComboBox monitorCombo_;
  ListView list_;
  Button applyButton_;
  Button editButton_;
  Button deleteButton_;
  ImageList thumbnails_;
  MonitorIdentification identification_;
};

}  // namespace quadrelle::win32
