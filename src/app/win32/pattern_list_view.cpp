#include "app/win32/pattern_list_view.h"

#include <algorithm>
#include <array>

#include "app/pattern_button_rules.h"
#include "app/pattern_deletion.h"
#include "app/pattern_thumbnail.h"
#include "app/win32/pattern_thumbnails.h"
#include "grid/pattern_name.h"
#include "platform/win32/ui/message_box.h"
#include "platform/win32/win32_boundary.h"
#include "resources/resource_ids.h"

namespace quadrelle::win32 {

namespace {

// In image order: the plain pictures of patterns 0..7 and of every user pattern, then the same
// in a blue frame.
constexpr std::array<int, 18> kThumbnails{
    IDB_THUMB_NONE,        IDB_THUMB_TWO_COLUMNS,        IDB_THUMB_TWO_ROWS,           IDB_THUMB_THREE_COLUMNS,
    IDB_THUMB_THREE_ROWS,  IDB_THUMB_LEFT_SPLIT,         IDB_THUMB_RIGHT_SPLIT,        IDB_THUMB_QUADRANTS,
    IDB_THUMB_USER,        IDB_THUMB_NONE_FRAMED,        IDB_THUMB_TWO_COLUMNS_FRAMED, IDB_THUMB_TWO_ROWS_FRAMED,
    IDB_THUMB_THREE_COLUMNS_FRAMED, IDB_THUMB_THREE_ROWS_FRAMED, IDB_THUMB_LEFT_SPLIT_FRAMED,
    IDB_THUMB_RIGHT_SPLIT_FRAMED,   IDB_THUMB_QUADRANTS_FRAMED,  IDB_THUMB_USER_FRAMED};

constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

void ChangeStyle(HWND window, LONG_PTR add, LONG_PTR remove) {
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  SetWindowLongPtrW(window, GWL_STYLE, (style | add) & ~remove);
}

}  // namespace

PatternListView::PatternListView(const Parts& parts)
    : parts_(parts), identification_(parts.instance, parts.dialog, LoadResourceText(parts.instance, IDS_GRID_FONT_FACE)) {
  monitorCombo_.Attach(parts.dialog, IDC_MONITOR_COMBO);
  list_.Attach(parts.dialog, IDC_PATTERN_LIST);
  applyButton_.Attach(parts.dialog, IDC_APPLY_BUTTON);
  editButton_.Attach(parts.dialog, IDC_EDIT_BUTTON);
  deleteButton_.Attach(parts.dialog, IDC_DELETE_BUTTON);
}

void PatternListView::FillPatternList() {
  if (!list_) return;
  // This object owns the image list; the list view must not destroy it as well.
  ChangeStyle(list_.hwnd(), LVS_SHAREIMAGELISTS, 0);
  static_assert(kThumbnails.size() == kFixedThumbnailCount);
  if (thumbnails_.Create(kThumbnailWidth, kThumbnailHeight, ILC_COLOR24, 0, static_cast<int>(kThumbnails.size()))) {
    for (const int id : kThumbnails) {
      UniqueBitmap bitmap(static_cast<HBITMAP>(
          LoadImageW(parts_.instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
      thumbnails_.AddBitmap(bitmap.get());  // the list copies the picture
    }
    // Each user pattern's position starts with the "User" pictures, which its own replace.
    for (int position = kBuiltInPatternCount; position < kMaxPatternCount; ++position) {
      for (const int id : {IDB_THUMB_USER, IDB_THUMB_USER_FRAMED}) {
        UniqueBitmap bitmap(static_cast<HBITMAP>(
            LoadImageW(parts_.instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        thumbnails_.AddBitmap(bitmap.get());
      }
    }
    list_.SetImageList(thumbnails_, LVSIL_NORMAL);
  }
  RECT client{};
  GetClientRect(list_.hwnd(), &client);
  // Three columns and three rows of thumbnails.
  list_.SetIconSpacing(client.right / 3 - 6, client.bottom / 3);
  RefillItems();
}

void PatternListView::RemakeUserThumbnails() {
  if (thumbnails_.get() == nullptr) return;
  const int end = std::min(static_cast<int>(parts_.state.patterns.size()), kMaxPatternCount);
  for (int position = kBuiltInPatternCount; position < end; ++position) {
    for (const bool framed : {false, true}) {
      const UniqueBitmap picture = MakeUserPatternThumbnail(
          parts_.instance, parts_.state.patterns[static_cast<size_t>(position)].data, framed);
      if (picture) ImageList_Replace(thumbnails_.get(), PatternImageIndex(position, framed), picture.get(), nullptr);
    }
  }
  if (list_) InvalidateRect(list_.hwnd(), nullptr, TRUE);
}

void PatternListView::RefillItems() {
  RemakeUserThumbnails();
  list_.DeleteAllItems();
  for (size_t i = 0; i < parts_.state.patterns.size(); ++i) AddPatternItem(parts_.state.patterns[i], static_cast<int>(i));
}

void PatternListView::AddPatternItem(const Pattern& pattern, int position) {
  list_.InsertItem(list_.Count(), pattern.name, PatternImageIndex(position, false), position);
}

int PatternListView::SlotOfComboItem(int comboIndex) const {
  if (comboIndex < 0 || comboIndex >= monitorCombo_.Count()) return -1;
  const auto slot = static_cast<int>(monitorCombo_.ItemData(comboIndex));
  return slot >= 0 && slot < parts_.state.SlotCount() ? slot : -1;
}

int PatternListView::SelectedSlot() const { return SlotOfComboItem(monitorCombo_.CurrentSelection()); }

int PatternListView::DisplayNumberOfComboItem(int comboIndex) const {
  const int slot = SlotOfComboItem(comboIndex);
  return slot < 0 ? -1 : DisplayNumber(parts_.state.monitorSlots[static_cast<size_t>(slot)]);
}

void PatternListView::ShowMonitorPatterns(int comboIndex) {
  const int displayNumber = DisplayNumberOfComboItem(comboIndex);
  if (displayNumber >= 0) {
    const int applied = parts_.state.appliedPatterns.AppliedNumber(displayNumber);
    for (int i = 0; i < list_.Count(); ++i) {
      const bool isApplied = i == applied;
      if (isApplied) list_.SetItemState(i, kSelectedAndFocused, kSelectedAndFocused);
      list_.SetItemImage(i, PatternImageIndex(i, isApplied));
    }
  }
  UpdateDeleteAndEditButtons();
  UpdateApplyButton();
}

void PatternListView::IdentifyMonitors() {
  const auto slots = parts_.state.monitorSlots.begin();
  identification_.Show(std::vector<MonitorEntry>(slots, slots + parts_.state.SlotCount()));
}

void PatternListView::UpdateApplyButton() { UpdateApplyButtonFor(list_.SelectedFocusedItem()); }

void PatternListView::UpdateApplyButtonFor(int item) {
  const Pattern* pattern = PatternAt(parts_.state.patterns, item);
  if (pattern == nullptr) return;
  const int displayNumber = DisplayNumberOfComboItem(monitorCombo_.CurrentSelection());
  if (displayNumber < 0) return;
  applyButton_.Enable(IsPatternApplicable(pattern->number, parts_.state.appliedPatterns.AppliedNumber(displayNumber)));
}

void PatternListView::UpdateEditButton() {
  const int item = list_.SelectedFocusedItem();
  if (item < 0) return;
  editButton_.Enable(IsPatternEditable(item, static_cast<int>(parts_.state.patterns.size())));
}

void PatternListView::EnableButtonsFor(int item) {
  if (item < 0) return;
  deleteButton_.Enable(IsPatternDeletable(item));
  editButton_.Enable(IsPatternEditable(item, static_cast<int>(parts_.state.patterns.size())));
}

void PatternListView::UpdateDeleteAndEditButtons() { EnableButtonsFor(list_.SelectedFocusedItem()); }

void PatternListView::AddSavedPattern() {
  const int position = static_cast<int>(parts_.state.patterns.size()) - 1;
  if (position < 0) return;
  RemakeUserThumbnails();
  AddPatternItem(parts_.state.patterns.back(), position);
  list_.Arrange(LVA_ALIGNTOP);
  // The user sees the new pattern chosen when the dialog comes back, ready to be applied.
  list_.SetItemState(position, kSelectedAndFocused, kSelectedAndFocused);
  SendMessageW(list_.hwnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(position), FALSE);
  UpdateDeleteAndEditButtons();
  UpdateApplyButton();
}

void PatternListView::ApplyToMonitor(int comboIndex, int position, bool save) {
  const Pattern* listed = PatternAt(parts_.state.patterns, position);
  if (listed == nullptr) return;
  const int slot = SlotOfComboItem(comboIndex);
  if (slot < 0) return;
  const MonitorEntry& monitor = parts_.state.monitorSlots[static_cast<size_t>(slot)];
  const int displayNumber = DisplayNumber(monitor);
  const Pattern& pattern = *listed;
  if (CGridWnd* grid = parts_.gridWindows.FindGridWindow(displayNumber)) grid->ApplyPattern(pattern, true);
  if (!save) return;
  parts_.state.appliedPatterns.Apply(displayNumber, parts_.state.patterns, position);
  // The monitor's identity goes with its pattern, so that the pattern follows it to another number.
  if (!parts_.settings.WriteMonitorPattern(parts_.settings.activeFile, monitor, pattern.number)) {
    ShowResourceMessage(parts_.dialog, parts_.instance, IDS_FILE_SAVE_FAILED, MB_OK | MB_ICONEXCLAMATION);
  }
}

bool PatternListView::OnCommand(int id, int notifyCode) {
  switch (id) {
    case IDC_APPLY_BUTTON:
      if (notifyCode == BN_CLICKED) OnApply();
      return true;
    case IDC_EDIT_BUTTON:
      if (notifyCode == BN_CLICKED) OnEdit();
      return true;
    case IDC_DELETE_BUTTON:
      if (notifyCode == BN_CLICKED) OnDelete();
      return true;
    case IDC_MONITOR_COMBO:
      if (notifyCode == CBN_SELCHANGE) {
        ShowMonitorPatterns(monitorCombo_.CurrentSelection());
        // The chosen monitor says which it is.
        const int slot = SelectedSlot();
        if (slot >= 0) identification_.Show({parts_.state.monitorSlots[static_cast<size_t>(slot)]});
      }
      return true;
    default:
      return false;
  }
}

void PatternListView::OnApply() {
  const int comboIndex = monitorCombo_.CurrentSelection();
  ApplyToMonitor(comboIndex, list_.SelectedFocusedItem(), true);
  parts_.startSaveTimer();
  ShowMonitorPatterns(comboIndex);
  UpdateApplyButton();
  FocusDialog();
}

void PatternListView::OnEdit() {
  const int item = list_.SelectedFocusedItem();
  const int slot = SelectedSlot();
  if (item < 0 || slot < 0 || !IsPatternEditable(item, static_cast<int>(parts_.state.patterns.size()))) return;
  parts_.startEditing(item, slot);
}

void PatternListView::OnDelete() {
  const int answer = ShowResourceMessage(parts_.dialog, parts_.instance, IDS_CONFIRM_DELETE_PATTERN,
                                         MB_YESNO | MB_ICONQUESTION);
  // The program ended while the question was open: nothing is left to delete from.
  if (IsWindow(parts_.dialog) == FALSE) return;
  // Asked again after the question: the list may have changed while it was open.
  const int position = list_.SelectedFocusedItem();
  if (answer == IDYES && IsPatternDeletable(position)) {
    const PatternDeletion outcome = DeleteUserPattern(parts_.state, parts_.registrations, parts_.settings, position);
    if (outcome.deleted) {
      for (const AppliedPatternChange& change : outcome.changes) {
        if (change.shownChanged) parts_.overlays.ShowMonitorPatternAgain(change.displayNumber);
      }
      if (!outcome.written) {
        ShowResourceMessage(parts_.dialog, parts_.instance, IDS_FILE_SAVE_FAILED, MB_OK | MB_ICONEXCLAMATION);
      }
      parts_.startSaveTimer();
      SendMessageW(list_.hwnd(), LVM_DELETEITEM, static_cast<WPARAM>(position), 0);
      RemakeUserThumbnails();  // the later patterns moved up a position
      list_.Arrange(LVA_ALIGNTOP);
      ShowMonitorPatterns(monitorCombo_.CurrentSelection());
      UpdateApplyButton();
      UpdateDeleteAndEditButtons();
    }
  }
  FocusDialog();
}

std::optional<LRESULT> PatternListView::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != list_.hwnd()) return std::nullopt;
  switch (header.code) {
    case LVN_ITEMCHANGED:
      UpdateDeleteAndEditButtons();
      UpdateApplyButton();
      return 0;
    case NM_CLICK:
      if (list_.NextItem(-1, LVNI_SELECTED) < 0) {
        // A click on empty space: nothing is chosen.
        applyButton_.Enable(false);
        editButton_.Enable(false);
        deleteButton_.Enable(false);
      }
      return 0;
    case LVN_KEYDOWN:
      OnKeyDown(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
      return 0;
    case NM_DBLCLK:
      OnDoubleClick();
      return 0;
    case LVN_BEGINLABELEDITW:
      // Allowed: only a double click on a user pattern starts one. The field holds no more
      // than a name keeps.
      if (HWND field = ListView_GetEditControl(list_.hwnd())) {
        SendMessageW(field, EM_LIMITTEXT, kMaxUserPatternNameLength, 0);
      }
      return FALSE;
    case LVN_ENDLABELEDITW:
      OnEndLabelEdit(reinterpret_cast<const NMLVDISPINFOW&>(header));
      return FALSE;  // the label is set here
    default:
      return std::nullopt;
  }
}

void PatternListView::OnKeyDown(WORD key) {
  UINT direction = 0;
  switch (key) {
    case VK_LEFT:
      direction = LVNI_TOLEFT;
      break;
    case VK_UP:
      direction = LVNI_ABOVE;
      break;
    case VK_RIGHT:
      direction = LVNI_TORIGHT;
      break;
    case VK_DOWN:
      direction = LVNI_BELOW;
      break;
    default:
      return;
  }
  // The notification comes before the selection moves: the buttons follow where it will go.
  const int next = list_.NextItem(list_.NextItem(-1, LVNI_SELECTED), direction);
  UpdateApplyButtonFor(next);
  EnableButtonsFor(next);
}

void PatternListView::OnDoubleClick() {
  const int item = list_.SelectedFocusedItem();
  // The built-in patterns keep their names.
  if (item < kBuiltInPatternCount) return;
  ChangeStyle(list_.hwnd(), LVS_EDITLABELS, 0);
  SetFocus(list_.hwnd());
  SendMessageW(list_.hwnd(), LVM_EDITLABELW, static_cast<WPARAM>(item), 0);
}

void PatternListView::OnEndLabelEdit(const NMLVDISPINFOW& info) {
  ChangeStyle(list_.hwnd(), 0, LVS_EDITLABELS);
  if (info.item.pszText == nullptr) return;  // cancelled
  const int item = info.item.iItem;
  Pattern* edited = item >= kBuiltInPatternCount ? PatternAt(parts_.state.patterns, item) : nullptr;
  if (edited == nullptr) return;
  const std::optional<std::u16string> name = AcceptedPatternName(FromWide(info.item.pszText));
  if (!name) {
    // The old name stays, in the list and in the file.
    ShowResourceMessage(parts_.dialog, parts_.instance, IDS_PATTERN_NAME_EMPTY, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Pattern& pattern = *edited;
  pattern.name = *name;
  list_.SetItemText(item, pattern.name);
  if (!parts_.settings.WritePatternName(parts_.settings.activeFile, pattern.number, pattern.name)) {
    ShowResourceMessage(parts_.dialog, parts_.instance, IDS_PATTERN_SAVE_FAILED, MB_OK | MB_ICONHAND);
  }
  parts_.startSaveTimer();
}

void PatternListView::FocusDialog() const {
  if (parts_.dialog != nullptr) SetFocus(parts_.dialog);
}

}  // namespace quadrelle::win32
