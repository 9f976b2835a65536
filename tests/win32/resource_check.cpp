// resource_check: loads every resource of quadrelle.rc the way the program does
// and reports what it finds, so the resources can be checked under Wine or on
// Windows without running the program.
//
//   resource_check.exe [--module PATH] [--expect-language en|ja]
//
// Without --module it checks the resources linked into itself; with it, those
// of another module such as the program (loaded as an image resource only).
// For English and Japanese alike it reads every string, creates every dialog
// (hidden) and reads its caption and controls, and walks both menus; it loads
// the icon sizes, the cursor and the 18 thumbnails and looks for the manifest.
// With --expect-language it also checks that the loader's own choice (the user
// interface language) gives that language's texts. The report goes to standard
// output in UTF-8; the exit code is the number of problems found.

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "resources/resource_ids.h"

namespace {

struct Language {
  const char* tag;
  WORD id;
};

const Language kLanguages[] = {
    {"en", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
    {"ja", MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)},
};

const UINT kStringIds[] = {
    IDS_VERSION_TEXT,        IDS_PRODUCT_NAME,           IDS_CONFIRM_DELETE_PATTERN,
    IDS_PATTERN_SAVE_FAILED, IDS_UNEXPECTED_ERROR,       IDS_PATTERN_WORD,
    IDS_MONITOR_WORD,        IDS_PATTERN_NONE_NAME,      IDS_ABOUT_CAPTION,
    IDS_FILE_SAVE_FAILED,    IDS_MOVE_QUESTION_START,    IDS_MOVE_QUESTION_END,
    IDS_URL_ALREADY_REGISTERED, IDS_UNREGISTERED,        IDS_CONFIRM_DELETE_SOFTWARE,
    IDS_REGISTRATION_CAPTION, IDS_GRID_FONT_FACE,        IDS_APP_TITLE,
    IDS_NAME_NOT_REGISTRABLE, IDS_URL_NOT_REGISTRABLE, IDS_BROWSER_PAGES_ENTRY,
    IDS_FIRST_START_TITLE,   IDS_FIRST_START_TEXT,
    IDS_MONITOR_ITEM_NAMED,  IDS_MONITOR_ITEM_UNNAMED,
    IDS_HOTKEYS_REFUSED_TITLE, IDS_HOTKEYS_REFUSED_TEXT, IDS_OVERLAY_KEY_SHIFT,
    IDS_OVERLAY_KEY_CTRL,    IDS_OVERLAY_KEY_ALT,        IDS_HOTKEYS_ALL_REGISTERED,
    IDS_HOTKEYS_UNREADABLE,  IDS_HOTKEYS_REPEATED,       IDS_HOTKEYS_TAKEN,
};

struct DialogExpectation {
  int id;
  const char* name;
  UINT captionString;  // 0: the caption is not found by title
  std::vector<int> controls;
  bool topmost;
  bool showsIcon = false;
};

const DialogExpectation kDialogs[] = {
    {IDD_ABOUT, "about", IDS_ABOUT_CAPTION, {IDOK}, false, true},
    {IDD_PATTERN_SETTINGS, "pattern settings", 0,
     {IDC_MONITOR_LABEL, IDC_MONITOR_COMBO, IDC_PATTERN_LIST, IDC_APPLY_BUTTON, IDC_EDIT_BUTTON,
      IDC_DELETE_BUTTON, IDC_CLOSE_BUTTON},
     false},
    {IDD_PATTERN_NAME, "pattern name", 0,
     {IDC_PATTERN_NAME_EDIT, IDC_PATTERN_NAME_OK, IDC_PATTERN_NAME_CANCEL}, false},
    {IDD_HINT_MESSAGE, "hint message", IDS_PRODUCT_NAME,
     {IDC_HINT_TEXT, IDC_HIDE_HINT_CHECK, IDC_HINT_OK}, false},
    {IDD_HINT_BAR, "hint bar", 0, {IDC_HINT_BAR_TEXT}, false},
    {IDD_REGISTRATION, "registration", IDS_REGISTRATION_CAPTION,
     {IDC_SETTING_TEXT, IDC_REGISTRATION_DELETE, IDC_REGISTRATION_CHANGE, IDCANCEL}, true},
    {IDD_URL_ENTRY, "URL entry", IDS_PRODUCT_NAME, {IDC_URL_EDIT, IDOK, IDCANCEL}, false},
    {IDD_SOFTWARE_SELECTION, "software selection", 0,
     {IDC_APPLICATION_COMBO, IDC_REGISTER_BUTTON, IDC_UNREGISTER_BUTTON, IDC_SPECIFY_URL_CHECK,
      IDC_URL_COMBO, IDC_URL_ADD_BUTTON, IDC_URL_DELETE_BUTTON, IDCANCEL},
     false},
    {IDD_KEYBOARD_AND_GESTURES, "keyboard and gestures", 0,
     {IDC_HOTKEY_AREA1, IDC_HOTKEY_DOWN, IDC_HOTKEY_FRONT1, IDC_HOTKEY_PUT_BACK, IDC_RESTORE_SIZE_CHECK,
      IDC_OVERLAY_KEY_COMBO, IDC_HOTKEY_STATUS, IDCANCEL},
     false},
};

struct MenuExpectation {
  int id;
  const char* name;
  std::vector<UINT> items;  // 0 stands for a separator
};

const MenuExpectation kMenus[] = {
    {IDR_TRAY_MENU, "tray",
     {ID_TRAY_PATTERN_SETTINGS, 0, ID_TRAY_SOFTWARE_REGISTRATION, 0, ID_TRAY_PUT_BACK, ID_TRAY_KEYBOARD_AND_GESTURES, 0,
      ID_TRAY_ABOUT, ID_TRAY_START_WITH_WINDOWS, 0, ID_TRAY_EXIT}},
    {IDR_EDITOR_MENU, "editor", {ID_EDITOR_SAVE_AS, 0, ID_EDITOR_SAVE, 0, ID_EDITOR_CANCEL}},
};

const int kThumbnailIds[] = {
    IDB_THUMB_NONE,        IDB_THUMB_TWO_COLUMNS,        IDB_THUMB_TWO_ROWS,
    IDB_THUMB_THREE_COLUMNS, IDB_THUMB_THREE_ROWS,       IDB_THUMB_LEFT_SPLIT,
    IDB_THUMB_RIGHT_SPLIT, IDB_THUMB_QUADRANTS,          IDB_THUMB_USER,
    IDB_THUMB_NONE_FRAMED, IDB_THUMB_TWO_COLUMNS_FRAMED, IDB_THUMB_TWO_ROWS_FRAMED,
    IDB_THUMB_THREE_COLUMNS_FRAMED, IDB_THUMB_THREE_ROWS_FRAMED, IDB_THUMB_LEFT_SPLIT_FRAMED,
    IDB_THUMB_RIGHT_SPLIT_FRAMED, IDB_THUMB_QUADRANTS_FRAMED, IDB_THUMB_USER_FRAMED,
};

int problems = 0;
HMODULE resources = nullptr;  // the module whose resources are checked

void Write(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], size,
                      nullptr, nullptr);
  return out;
}

void Problem(const std::string& what) {
  ++problems;
  Write("PROBLEM " + what + "\n");
}

// Reads string `id` of one language from its block of sixteen counted strings.
bool LanguageString(UINT id, WORD language, std::wstring& out) {
  const HRSRC found = FindResourceExW(resources, RT_STRING, MAKEINTRESOURCEW((id >> 4) + 1), language);
  if (!found) return false;
  const HGLOBAL loaded = LoadResource(resources, found);
  const auto* units = static_cast<const WCHAR*>(LockResource(loaded));
  const DWORD size = SizeofResource(resources, found) / sizeof(WCHAR);
  if (!units) return false;
  DWORD at = 0;
  for (UINT index = 0; index < (id & 15u); ++index) {
    if (at >= size) return false;
    at += 1u + units[at];
  }
  if (at >= size || at + 1u + units[at] > size) return false;
  out.assign(units + at + 1, units[at]);
  return !out.empty();
}

std::wstring WindowText(HWND window) {
  wchar_t buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return buffer;
}

INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) noexcept { return FALSE; }

// True when a static icon control of the dialog holds a loaded icon.
bool ShowsIcon(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
    if ((style & SS_TYPEMASK) == SS_ICON && SendMessageW(child, STM_GETICON, 0, 0) != 0) return true;
  }
  return false;
}

void CheckStrings(const Language& language) {
  for (const UINT id : kStringIds) {
    std::wstring text;
    if (!LanguageString(id, language.id, text)) {
      Problem(std::string(language.tag) + " string " + std::to_string(id) + " is missing");
      continue;
    }
    Write(std::string(language.tag) + " string " + std::to_string(id) + ": " + Utf8(text) + "\n");
  }
}

void CheckDialog(const Language& language, const DialogExpectation& dialog) {
  const std::string where = std::string(language.tag) + " dialog " + std::to_string(dialog.id) + " (" +
                            dialog.name + ")";
  const HRSRC found = FindResourceExW(resources, RT_DIALOG, MAKEINTRESOURCEW(dialog.id), language.id);
  if (!found) {
    Problem(where + " is missing");
    return;
  }
  const auto* templ = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(resources, found)));
  const HWND window = CreateDialogIndirectParamW(resources, templ, nullptr, QuietDialogProc, 0);
  if (!window) {
    Problem(where + " cannot be created (error " + std::to_string(GetLastError()) + ")");
    return;
  }
  const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
  const std::wstring caption = WindowText(window);
  Write(where + " caption: " + Utf8(caption) + "\n");
  if (style & WS_VISIBLE) Problem(where + " is visible when created");
  if (dialog.topmost && !(exStyle & WS_EX_TOPMOST)) Problem(where + " is not topmost");
  if (dialog.showsIcon && !ShowsIcon(window)) Problem(where + " shows no icon");
  if (dialog.captionString != 0) {
    std::wstring expected;
    LanguageString(dialog.captionString, language.id, expected);
    if (caption != expected) {
      Problem(where + " caption differs from string " + std::to_string(dialog.captionString));
    }
  }
  for (const int control : dialog.controls) {
    const HWND child = GetDlgItem(window, control);
    if (!child) {
      Problem(where + " has no control " + std::to_string(control));
      continue;
    }
    Write(where + " control " + std::to_string(control) + ": " + Utf8(WindowText(child)) + "\n");
  }
  DestroyWindow(window);
}

void CheckMenu(const Language& language, const MenuExpectation& menu) {
  const std::string where = std::string(language.tag) + " menu " + std::to_string(menu.id) + " (" +
                            menu.name + ")";
  const HRSRC found = FindResourceExW(resources, RT_MENU, MAKEINTRESOURCEW(menu.id), language.id);
  const HMENU loaded =
      found ? LoadMenuIndirectW(LockResource(LoadResource(resources, found))) : nullptr;
  if (!loaded) {
    Problem(where + " is missing");
    return;
  }
  const HMENU popup = GetSubMenu(loaded, 0);
  const int count = popup ? GetMenuItemCount(popup) : 0;
  if (count != static_cast<int>(menu.items.size())) {
    Problem(where + " has " + std::to_string(count) + " items");
  }
  for (int position = 0; position < count && position < static_cast<int>(menu.items.size()); ++position) {
    const UINT expected = menu.items[static_cast<size_t>(position)];
    const UINT actual = GetMenuItemID(popup, position);
    if (expected == 0) {
      MENUITEMINFOW info = {};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_FTYPE;
      if (!GetMenuItemInfoW(popup, static_cast<UINT>(position), TRUE, &info) || !(info.fType & MFT_SEPARATOR)) {
        Problem(where + " item " + std::to_string(position) + " is not a separator");
      }
      continue;
    }
    wchar_t text[256] = {};
    GetMenuStringW(popup, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    if (actual != expected) Problem(where + " item " + std::to_string(position) + " has command " + std::to_string(actual));
    Write(where + " command " + std::to_string(actual) + ": " + Utf8(text) + "\n");
  }
  DestroyMenu(loaded);
}

void CheckPictures() {
  for (const int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
    const auto icon = static_cast<HICON>(
        LoadImageW(resources, MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, size, size, 0));
    ICONINFO info = {};
    BITMAP colour = {};
    if (!icon || !GetIconInfo(icon, &info)) {
      Problem("icon of " + std::to_string(size) + " pixels is missing");
      if (icon) DestroyIcon(icon);
      continue;
    }
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(colour), &colour);
    if (colour.bmWidth != size) Problem("icon of " + std::to_string(size) + " pixels is " + std::to_string(colour.bmWidth) + " wide");
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  Write("icon sizes checked: 16 20 24 32 40 48 64 256\n");

  const auto cursor = static_cast<HCURSOR>(
      LoadImageW(resources, MAKEINTRESOURCEW(IDC_PENCIL_CURSOR), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
  ICONINFO cursorInfo = {};
  if (!cursor || !GetIconInfo(cursor, &cursorInfo)) {
    Problem("the pencil cursor is missing");
  } else {
    Write("cursor hot spot: " + std::to_string(cursorInfo.xHotspot) + "," + std::to_string(cursorInfo.yHotspot) + "\n");
    if (cursorInfo.xHotspot != 2 || cursorInfo.yHotspot != 3) Problem("the cursor's hot spot is not (2,3)");
    if (cursorInfo.hbmColor) DeleteObject(cursorInfo.hbmColor);
    if (cursorInfo.hbmMask) DeleteObject(cursorInfo.hbmMask);
  }
  if (cursor) DestroyCursor(cursor);

  for (const int id : kThumbnailIds) {
    const auto bitmap = static_cast<HBITMAP>(
        LoadImageW(resources, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info = {};
    if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info)) {
      Problem("thumbnail " + std::to_string(id) + " is missing");
    } else if (info.bmWidth != 68 || info.bmHeight != 53 || info.bmBitsPixel != 24) {
      Problem("thumbnail " + std::to_string(id) + " is " + std::to_string(info.bmWidth) + "x" +
              std::to_string(info.bmHeight) + "x" + std::to_string(info.bmBitsPixel));
    }
    if (bitmap) DeleteObject(bitmap);
  }
  Write("thumbnails checked: 18\n");

  const HRSRC manifest = FindResourceW(resources, MAKEINTRESOURCEW(IDR_APP_MANIFEST), RT_MANIFEST);
  const DWORD manifestSize = manifest ? SizeofResource(resources, manifest) : 0;
  const auto* manifestText = manifest ? static_cast<const char*>(LockResource(LoadResource(resources, manifest))) : nullptr;
  const std::string text = manifestText ? std::string(manifestText, manifestSize) : std::string();
  for (const char* needed : {"Microsoft.Windows.Common-Controls", "PerMonitorV2", "asInvoker",
                             "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"}) {
    if (text.find(needed) == std::string::npos) Problem(std::string("the manifest lacks ") + needed);
  }
  Write("manifest bytes: " + std::to_string(manifestSize) + "\n");
}

// The loader's own choice, as the program sees it, must be the expected language.
void CheckDefaultLanguage(const char* tag) {
  for (const Language& language : kLanguages) {
    if (std::strcmp(language.tag, tag) != 0) continue;
    for (const UINT id : kStringIds) {
      wchar_t buffer[512] = {};
      LoadStringW(resources, id, buffer, 512);
      std::wstring expected;
      LanguageString(id, language.id, expected);
      if (expected != buffer) Problem("string " + std::to_string(id) + " is not loaded in " + tag);
    }
    wchar_t title[512] = {};
    LoadStringW(resources, IDS_REGISTRATION_CAPTION, title, 512);
    Write(std::string("default language string ") + std::to_string(IDS_REGISTRATION_CAPTION) + ": " + Utf8(title) + "\n");
    return;
  }
  Problem(std::string("unknown language ") + tag);
}

}  // namespace

int main() {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const wchar_t* modulePath = nullptr;
  std::string expectedLanguage;
  for (int i = 1; argv && i + 1 < argc; i += 2) {
    if (std::wcscmp(argv[i], L"--module") == 0) modulePath = argv[i + 1];
    if (std::wcscmp(argv[i], L"--expect-language") == 0) expectedLanguage = Utf8(argv[i + 1]);
  }
  resources = modulePath ? LoadLibraryExW(modulePath, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)
                         : GetModuleHandleW(nullptr);
  if (!resources) {
    Write("PROBLEM the module cannot be loaded\n");
    return 1;
  }
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  for (const Language& language : kLanguages) {
    CheckStrings(language);
    for (const DialogExpectation& dialog : kDialogs) CheckDialog(language, dialog);
    for (const MenuExpectation& menu : kMenus) CheckMenu(language, menu);
  }
  CheckPictures();
  if (!expectedLanguage.empty()) CheckDefaultLanguage(expectedLanguage.c_str());
  Write(problems == 0 ? "all resources found\n" : std::to_string(problems) + " problems\n");
  std::fflush(stdout);
  if (modulePath) FreeLibrary(resources);
  LocalFree(argv);
  return problems;
}
