#include "app/win32/pattern_editing.h"

#include "app/pattern_saving.h"
#include "grid/divider_editor.h"

namespace quadrelle::win32 {

PatternEditing::PatternEditing(const Parts& parts) : parts_(parts), handler_(parts.instance, *this) {}

void PatternEditing::StartEditing(int position, int slot) {
  RunningState& state = parts_.state;
  const Pattern* edited = PatternAt(state.patterns, position);
  if (state.isEditing || edited == nullptr) return;
  if (slot < 0 || slot >= state.SlotCount()) return;
  CGridWnd* window = parts_.gridWindows.FindGridWindow(DisplayNumber(state.monitorSlots[static_cast<size_t>(slot)]));
  if (window == nullptr) return;

  state.isEditing = true;
  window_ = window;
  // The monitor's applied pattern stays; the window only holds the edited one.
  window->ApplyPattern(*edited, true);
  handler_.Start(*window, SaveMenuMode(position, static_cast<int>(state.patterns.size())));
  window->SetInputHandler(&handler_);
  window->ShowForEditing();
  hintBar_ = std::make_unique<CCommandDlg>(parts_.instance, parts_.messageLoop);
  if (!hintBar_->ShowFor(window->hwnd())) hintBar_.reset();
  ShowWindow(parts_.mainDialog, SW_HIDE);
}

void PatternEditing::StopInput() {
  if (window_ != nullptr && window_->InputHandler() == &handler_) window_->SetInputHandler(nullptr);
  if (window_ != nullptr && GetCapture() == window_->hwnd()) ReleaseCapture();
  handler_.Stop();
  window_ = nullptr;
  hintBar_.reset();
}

void PatternEditing::EndEditing() {
  RunningState& state = parts_.state;
  if (!state.isEditing) return;
  state.isEditing = false;
  StopInput();
  // Every grid window holds its monitor's pattern again; this also ends a drag in progress.
  parts_.overlays.ShowMonitorPatternsAgain();
  parts_.overlays.HideAll();
  ShowWindow(parts_.mainDialog, SW_SHOW);
}

void PatternEditing::EndEditingOnEscape() {
  if (!parts_.state.isEditing || window_ == nullptr) return;
  if (!handler_.ConfirmEndWithoutSaving(*window_)) return;
  // The question may have outlived the edit (a display change, a save from elsewhere).
  EndEditing();
}

void PatternEditing::ShowDividerLimit(bool reached) {
  if (hintBar_) hintBar_->ShowDividerLimit(reached);
}

void PatternEditing::Abandon() {
  parts_.state.isEditing = false;
  StopInput();
}

bool PatternEditing::SaveAs(const std::u16string& name, const std::vector<Divider>& dividers) {
  if (window_ == nullptr) return false;
  const MonitorEntry& monitor = window_->Monitor();
  if (SavePatternAs(parts_.state, parts_.settings, dividers, monitor.width, monitor.height, name) !=
      PatternSave::Saved) {
    return false;
  }
  parts_.patternList.AddSavedPattern();
  EndEditing();
  parts_.startSaveTimer();
  return true;
}

bool PatternEditing::Save(const std::vector<Divider>& dividers) {
  if (window_ == nullptr) return false;
  const MonitorEntry& monitor = window_->Monitor();
  if (SavePatternOver(parts_.state, parts_.registrations, parts_.settings, window_->HeldPattern().number, dividers,
                      monitor.width, monitor.height) != PatternSave::Saved) {
    return false;
  }
  parts_.patternList.RemakeUserThumbnails();
  // EndEditing makes every grid window hold its pattern again, the saved one with its new text.
  EndEditing();
  parts_.startSaveTimer();
  return true;
}

}  // namespace quadrelle::win32
