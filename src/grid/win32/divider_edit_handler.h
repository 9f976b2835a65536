#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "grid/divider_editor.h"
#include "grid/win32/grid_input_handler.h"
#include "patterns/pattern.h"

namespace quadrelle::win32 {

// What the divider editor's menu asks of whoever started the edit. Each save returns false when
// nothing was saved (the editor then shows message 106 and the edit goes on); a successful save
// and Cancel end the edit.
class DividerEditHost {
 public:
  virtual ~DividerEditHost() = default;
  virtual bool SaveAs(const std::u16string& name, const std::vector<Divider>& dividers) = 0;
  virtual bool Save(const std::vector<Divider>& dividers) = 0;
  virtual void Cancel() = 0;
  // Says on the hint bar that six dividers is the limit (true), or shows its usual text again.
  virtual void ShowDividerLimit(bool reached) = 0;
};

// The divider editor's input on the grid window being edited: mouse and keys go to the core's
// DividerEditor, whose answer becomes the window's dividers, the repainted rectangles, the
// cursor and the mouse capture; the right button opens the save menu.
class DividerEditHandler final : public GridInputHandler {
 public:
  DividerEditHandler(HINSTANCE instance, DividerEditHost& host) : instance_(instance), host_(host) {}

  // Takes the window's dividers; `saveMenuMode` (SaveMenuMode) decides which saves the menu
  // offers.
  void Start(CGridWnd& window, int saveMenuMode);
  void Stop();
  // The menu, the name dialog or a message box of the editor is open: the window must not be
  // destroyed under it.
  bool InNestedLoop() const { return nestedLoops_ > 0; }
  // [Esc]: true when the edit may end, after asking whether to discard changes not saved.
  bool ConfirmEndWithoutSaving(CGridWnd& window);

  void OnLeftButtonDown(CGridWnd& window, Point client, WPARAM keys) override;
  void OnMouseMove(CGridWnd& window, Point client, WPARAM keys) override;
  void OnLeftButtonUp(CGridWnd& window, Point client, WPARAM keys) override;
  void OnRightButtonDown(CGridWnd& window, Point client, WPARAM keys) override;
  void OnKeyDown(CGridWnd& window, WPARAM virtualKey) override;
  void OnFocusLost(CGridWnd& window) override;
  bool OnSetCursor(CGridWnd& window) override;

 private:
  void Show(CGridWnd& window, const EditorFeedback& feedback);
  void RunSaveMenu(CGridWnd& window);
  void ReportSaveFailure(HWND owner);

  HINSTANCE instance_;
  DividerEditHost& host_;
  DividerEditor editor_{0, 0};
  int saveMenuMode_ = 0;
  HCURSOR cursor_ = nullptr;  // shared system or resource cursor: not destroyed
  int nestedLoops_ = 0;
  bool limitShown_ = false;
};

}  // namespace quadrelle::win32
