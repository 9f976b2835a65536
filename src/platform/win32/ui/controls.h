#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "platform/win32/ui/unique_handles.h"

// Thin wrappers of the controls of a dialog. They do not own the control: its dialog does.

namespace quadrelle::win32 {

class Control {
 public:
  Control() = default;
  explicit Control(HWND control) : hwnd_(control) {}
  // Binds the wrapper to the dialog's control with the id; false when there is none.
  bool Attach(HWND dialog, int id);

  HWND hwnd() const { return hwnd_; }
  explicit operator bool() const { return hwnd_ != nullptr; }
  void Enable(bool enabled) const;
  bool IsEnabled() const;
  void Show(bool visible) const;
  void SetText(const std::u16string& text) const;
  std::u16string Text() const;
  void Focus() const;

 protected:
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

 private:
  HWND hwnd_ = nullptr;
};

class Button : public Control {
 public:
  using Control::Control;
  bool IsChecked() const;
  void SetChecked(bool checked) const;
};

class StaticText : public Control {
 public:
  using Control::Control;
};

class EditField : public Control {
 public:
  using Control::Control;
  // The most characters the user may type.
  void LimitText(int characters) const;
};

class ComboBox : public Control {
 public:
  using Control::Control;
  void ResetContent() const;
  // Appends at the end without sorting; the new index, or -1 when the box refused it.
  int Append(const std::u16string& text) const;
  void SetItemData(int index, LPARAM data) const;
  LPARAM ItemData(int index) const;
  int Count() const;
  // The selected index, or -1.
  int CurrentSelection() const;
  void Select(int index) const;
};

// An owned image list (ImageList_Create / ImageList_Destroy).
class ImageList {
 public:
  // Replaces any earlier list; false when the system could not make one.
  bool Create(int width, int height, UINT flags, int initial, int grow);
  // Adds a bitmap (the list copies it); its index, or -1.
  int AddBitmap(HBITMAP bitmap) const;
  HIMAGELIST get() const { return list_.get(); }

 private:
  UniqueImageList list_;
};

class ListView : public Control {
 public:
  using Control::Control;
  // Attaches the image list for the given LVSIL_ kind; the caller keeps owning it and must keep
  // it alive while the list view shows it (or create the list view without LVS_SHAREIMAGELISTS).
  void SetImageList(const ImageList& list, int kind) const;
  void SetIconSpacing(int cx, int cy) const;
  void DeleteAllItems() const;
  // Inserts at `index` (the count appends); the new index, or -1.
  int InsertItem(int index, const std::u16string& text, int image, LPARAM data) const;
  int Count() const;
  void SetItemState(int index, UINT state, UINT mask) const;
  UINT ItemState(int index, UINT mask) const;
  void SetItemImage(int index, int image) const;
  void SetItemText(int index, const std::u16string& text) const;
  LPARAM ItemData(int index) const;
  // LVM_GETNEXTITEM from `start` (-1: from the beginning) with LVNI_ flags; -1 when none.
  int NextItem(int start, UINT flags) const;
  // The item both selected and focused, or -1.
  int SelectedFocusedItem() const;
  void Arrange(UINT how) const;
};

}  // namespace quadrelle::win32
