#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/win32/pattern_list_view.h"
#include "grid/overlay_display.h"
#include "grid/win32/command_dialog.h"
#include "grid/win32/divider_edit_handler.h"
#include "grid/win32/grid_window_list.h"
#include "model/running_state.h"
#include "platform/win32/ui/message_loop.h"
#include "registration/global_variable.h"
#include "settings/settings_store.h"

namespace quadrelle::win32 {

// One divider edit at a time: Edit shows the chosen monitor's grid window with the chosen
// pattern, takes its input for the divider editor and shows the hint bar; saving or cancelling
// ends it, every grid window holding its monitor's pattern again.
class PatternEditing final : private DividerEditHost {
 public:
  struct Parts {
    HINSTANCE instance;
    HWND mainDialog;
    RunningState& state;
    CGlobalVariable& registrations;
    SettingsStore& settings;
    GridWindowList& gridWindows;
    PatternListView& patternList;
    MessageLoop& messageLoop;
    OverlayDisplay& overlays;
    std::function<void()> startSaveTimer;
  };
  explicit PatternEditing(const Parts& parts);

  // The pattern at list position `position` on the monitor of slot `slot`.
  void StartEditing(int position, int slot);
  // Discards unsaved dividers, hides the grid windows and shows the pattern settings again.
  void EndEditing();
  // [Esc]: ends the edit, after asking when there are changes not saved.
  void EndEditingOnEscape();
  // Before the grid windows are destroyed (a display change): the edit ends without a trace.
  void Abandon();
  // A menu, name dialog or message box of the editor is open on a grid window.
  bool InNestedLoop() const { return handler_.InNestedLoop(); }

 private:
  bool SaveAs(const std::u16string& name, const std::vector<Divider>& dividers) override;
  bool Save(const std::vector<Divider>& dividers) override;
  void Cancel() override { EndEditing(); }
  void ShowDividerLimit(bool reached) override;
  void StopInput();

  Parts parts_;
  DividerEditHandler handler_;
  std::unique_ptr<CCommandDlg> hintBar_;
  CGridWnd* window_ = nullptr;  // the window being edited, while isEditing
};

}  // namespace quadrelle::win32
