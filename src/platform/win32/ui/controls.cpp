#include "platform/win32/ui/controls.h"

#include <vector>

#include "platform/win32/win32_boundary.h"

namespace quadrelle::win32 {

bool Control::Attach(HWND dialog, int id) {
  hwnd_ = GetDlgItem(dialog, id);
  return hwnd_ != nullptr;
}

LRESULT Control::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return hwnd_ != nullptr ? SendMessageW(hwnd_, message, wParam, lParam) : 0;
}

void Control::Enable(bool enabled) const {
  if (hwnd_ != nullptr) EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

bool Control::IsEnabled() const { return hwnd_ != nullptr && IsWindowEnabled(hwnd_) != FALSE; }

void Control::Show(bool visible) const {
  if (hwnd_ != nullptr) ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

void Control::SetText(const std::u16string& text) const {
  if (hwnd_ != nullptr) SetWindowTextW(hwnd_, Wide(text));
}

std::u16string Control::Text() const {
  if (hwnd_ == nullptr) return {};
  const int length = GetWindowTextLengthW(hwnd_);
  if (length <= 0) return {};
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd_, buffer.data(), length + 1);
  return FromWide(buffer.data(), static_cast<size_t>(copied > 0 ? copied : 0));
}

void Control::Focus() const {
  if (hwnd_ != nullptr) SetFocus(hwnd_);
}

bool Button::IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

void Button::SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

void EditField::LimitText(int characters) const { Send(EM_SETLIMITTEXT, static_cast<WPARAM>(characters)); }

void ComboBox::ResetContent() const { Send(CB_RESETCONTENT); }

int ComboBox::Append(const std::u16string& text) const {
  const LRESULT index = Send(CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Wide(text)));
  return index == CB_ERR || index == CB_ERRSPACE ? -1 : static_cast<int>(index);
}

void ComboBox::SetItemData(int index, LPARAM data) const { Send(CB_SETITEMDATA, static_cast<WPARAM>(index), data); }

LPARAM ComboBox::ItemData(int index) const {
  const LRESULT data = Send(CB_GETITEMDATA, static_cast<WPARAM>(index));
  return data == CB_ERR ? 0 : data;
}

int ComboBox::Count() const {
  const LRESULT count = Send(CB_GETCOUNT);
  return count == CB_ERR ? 0 : static_cast<int>(count);
}

int ComboBox::CurrentSelection() const {
  if (hwnd() == nullptr) return -1;
  const LRESULT index = Send(CB_GETCURSEL);
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

void ComboBox::Select(int index) const { Send(CB_SETCURSEL, static_cast<WPARAM>(index)); }

bool ImageList::Create(int width, int height, UINT flags, int initial, int grow) {
  list_.reset(ImageList_Create(width, height, flags, initial, grow));
  return static_cast<bool>(list_);
}

int ImageList::AddBitmap(HBITMAP bitmap) const {
  return list_ ? ImageList_Add(list_.get(), bitmap, nullptr) : -1;
}

void ListView::SetImageList(const ImageList& list, int kind) const {
  Send(LVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(list.get()));
}

void ListView::SetIconSpacing(int cx, int cy) const {
  Send(LVM_SETICONSPACING, 0, MAKELPARAM(static_cast<WORD>(cx), static_cast<WORD>(cy)));
}

void ListView::DeleteAllItems() const { Send(LVM_DELETEALLITEMS); }

int ListView::InsertItem(int index, const std::u16string& text, int image, LPARAM data) const {
  std::u16string copy = text;  // LVITEMW wants a writable pointer
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
  item.iItem = index;
  item.pszText = reinterpret_cast<LPWSTR>(copy.data());
  item.iImage = image;
  item.lParam = data;
  const LRESULT inserted = Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return static_cast<int>(inserted);
}

int ListView::Count() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }

void ListView::SetItemState(int index, UINT state, UINT mask) const {
  LVITEMW item{};
  item.state = state;
  item.stateMask = mask;
  Send(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

UINT ListView::ItemState(int index, UINT mask) const {
  return static_cast<UINT>(Send(LVM_GETITEMSTATE, static_cast<WPARAM>(index), static_cast<LPARAM>(mask)));
}

void ListView::SetItemImage(int index, int image) const {
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = index;
  item.iImage = image;
  Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void ListView::SetItemText(int index, const std::u16string& text) const {
  std::u16string copy = text;
  LVITEMW item{};
  item.iSubItem = 0;
  item.pszText = reinterpret_cast<LPWSTR>(copy.data());
  Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

LPARAM ListView::ItemData(int index) const {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  return Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) != FALSE ? item.lParam : 0;
}

int ListView::NextItem(int start, UINT flags) const {
  if (hwnd() == nullptr) return -1;
  return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
}

int ListView::SelectedFocusedItem() const { return NextItem(-1, LVNI_SELECTED | LVNI_FOCUSED); }

void ListView::Arrange(UINT how) const { Send(LVM_ARRANGE, static_cast<WPARAM>(how)); }

}  // namespace quadrelle::win32
