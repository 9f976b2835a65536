/* Resource ids of Ombrel Quadrelle.
 *
 * Plain preprocessor constants so that both the resource compiler (quadrelle.rc)
 * and C++ code can include this file; it needs no Windows header. The numbers are
 * fixed: other windows find the dialogs by their captions, and stored settings do
 * not depend on them, but they must stay the same in both languages.
 *
 * Several dialogs reuse the same control number (1001, 1002, 1003); each has its
 * own name here so the code says which button it means.
 */
#ifndef QUADRELLE_RESOURCES_RESOURCE_IDS_H
#define QUADRELLE_RESOURCES_RESOURCE_IDS_H

/* The application manifest (RT_MANIFEST resource 1, read by the loader). */
#define IDR_APP_MANIFEST 1

/* Dialog templates */
#define IDD_ABOUT 100
#define IDD_PATTERN_SETTINGS 102
#define IDD_PATTERN_NAME 133
#define IDD_HINT_MESSAGE 153
#define IDD_HINT_BAR 163
#define IDD_REGISTRATION 164
#define IDD_URL_ENTRY 167
#define IDD_SOFTWARE_SELECTION 168
#define IDD_KEYBOARD_AND_GESTURES 180

/* Menus: each has one popup whose items are the commands below. */
#define IDR_TRAY_MENU 130
#define IDR_EDITOR_MENU 149

/* Tray menu commands */
#define ID_TRAY_PATTERN_SETTINGS 32777
#define ID_TRAY_SOFTWARE_REGISTRATION 32800
#define ID_TRAY_ABOUT 32790
#define ID_TRAY_EXIT 32774
#define ID_TRAY_START_WITH_WINDOWS 32801 /* checked while the Run value starts this program */
#define ID_TRAY_PUT_BACK 32810              /* every fitted window back into its area */
#define ID_TRAY_KEYBOARD_AND_GESTURES 32811 /* opens IDD_KEYBOARD_AND_GESTURES */

/* Divider editor menu commands */
#define ID_EDITOR_SAVE_AS 32793
#define ID_EDITOR_SAVE 32792
#define ID_EDITOR_CANCEL 32795

/* Icon and cursor */
#define IDI_APP_ICON 128
#define IDC_PENCIL_CURSOR 152 /* hot spot (2,3), the pencil's tip */

/* Pattern thumbnails, 68 x 53 pixels, 24-bit. Plain pictures: */
#define IDB_THUMB_NONE 154          /* pattern 0: one block */
#define IDB_THUMB_TWO_COLUMNS 141   /* pattern 1 */
#define IDB_THUMB_TWO_ROWS 137      /* pattern 2 */
#define IDB_THUMB_THREE_COLUMNS 138 /* pattern 3 */
#define IDB_THUMB_THREE_ROWS 139    /* pattern 4 */
#define IDB_THUMB_LEFT_SPLIT 140    /* pattern 5: left half in two rows */
#define IDB_THUMB_RIGHT_SPLIT 142   /* pattern 6: right half in two rows */
#define IDB_THUMB_QUADRANTS 143     /* pattern 7 */
#define IDB_THUMB_USER 135          /* every user pattern */
/* The same pictures in a blue frame (the pattern applied to the chosen monitor): */
#define IDB_THUMB_NONE_FRAMED 144
#define IDB_THUMB_TWO_COLUMNS_FRAMED 162
#define IDB_THUMB_TWO_ROWS_FRAMED 157
#define IDB_THUMB_THREE_COLUMNS_FRAMED 161
#define IDB_THUMB_THREE_ROWS_FRAMED 156
#define IDB_THUMB_LEFT_SPLIT_FRAMED 158
#define IDB_THUMB_RIGHT_SPLIT_FRAMED 159
#define IDB_THUMB_QUADRANTS_FRAMED 160
#define IDB_THUMB_USER_FRAMED 155

/* Static texts that no code addresses. */
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

/* Pattern settings dialog (IDD_PATTERN_SETTINGS) */
#define IDC_APPLY_BUTTON 1001
#define IDC_EDIT_BUTTON 1002
#define IDC_DELETE_BUTTON 1003
#define IDC_CLOSE_BUTTON 1004
#define IDC_MONITOR_COMBO 1008
#define IDC_MONITOR_LABEL 1009
#define IDC_PATTERN_LIST 1010

/* Pattern name dialog (IDD_PATTERN_NAME) */
#define IDC_PATTERN_NAME_OK 1001
#define IDC_PATTERN_NAME_CANCEL 1002
#define IDC_PATTERN_NAME_EDIT 1011

/* Hint message (IDD_HINT_MESSAGE) */
#define IDC_HINT_OK 1001
#define IDC_HIDE_HINT_CHECK 1012
#define IDC_HINT_TEXT 1013

/* Divider editor's hint bar (IDD_HINT_BAR) */
#define IDC_HINT_BAR_TEXT 1014

/* What the pattern name may hold, beside its field (IDD_PATTERN_NAME) and under the pattern
   list, whose labels are renamed in place (IDD_PATTERN_SETTINGS). */
#define IDC_PATTERN_NAME_LIMIT 1130
#define IDC_RENAME_LIMIT 1131

/* Registration dialog (IDD_REGISTRATION); Close is IDCANCEL (2). */
#define IDC_REGISTRATION_DELETE 1001
#define IDC_REGISTRATION_CHANGE 1002
#define IDC_SETTING_TEXT 1023

/* Software selection dialog (IDD_SOFTWARE_SELECTION); Close is IDCANCEL (2). */
#define IDC_URL_DELETE_BUTTON 1002
#define IDC_URL_ADD_BUTTON 1003
#define IDC_APPLICATION_COMBO 1015
#define IDC_SPECIFY_URL_CHECK 1016
#define IDC_URL_COMBO 1017
#define IDC_REGISTER_BUTTON 1020
#define IDC_UNREGISTER_BUTTON 1021

/* URL entry dialog (IDD_URL_ENTRY); OK is IDOK (1), Cancel IDCANCEL (2). */
#define IDC_URL_EDIT 1022

/* Keyboard and gestures page (IDD_KEYBOARD_AND_GESTURES); Close is IDCANCEL (2). */
/* One hotkey edit per action, in the order of HotkeyAction. */
#define IDC_HOTKEY_AREA1 1170
#define IDC_HOTKEY_AREA2 1171
#define IDC_HOTKEY_AREA3 1172
#define IDC_HOTKEY_AREA4 1173
#define IDC_HOTKEY_AREA5 1174
#define IDC_HOTKEY_AREA6 1175
#define IDC_HOTKEY_AREA7 1176
#define IDC_HOTKEY_AREA8 1177
#define IDC_HOTKEY_AREA9 1178
#define IDC_HOTKEY_LEFT 1179
#define IDC_HOTKEY_RIGHT 1180
#define IDC_HOTKEY_UP 1181
#define IDC_HOTKEY_DOWN 1182
#define IDC_HOTKEY_FRONT1 1183
#define IDC_HOTKEY_FRONT2 1184
#define IDC_HOTKEY_FRONT3 1185
#define IDC_HOTKEY_FRONT4 1186
#define IDC_HOTKEY_FRONT5 1187
#define IDC_HOTKEY_FRONT6 1188
#define IDC_HOTKEY_FRONT7 1189
#define IDC_HOTKEY_FRONT8 1190
#define IDC_HOTKEY_FRONT9 1191
#define IDC_HOTKEY_PUT_BACK 1192
#define IDC_RESTORE_SIZE_CHECK 1193
#define IDC_OVERLAY_KEY_COMBO 1194
#define IDC_HOTKEY_STATUS 1195

/* String table */
#define IDS_VERSION_TEXT 102             /* tray tip and the About box's first line */
#define IDS_PRODUCT_NAME 104             /* caption of the hint message and the URL dialog */
#define IDS_CONFIRM_DELETE_PATTERN 105
#define IDS_PATTERN_SAVE_FAILED 106
#define IDS_UNEXPECTED_ERROR 109         /* start-up failed */
#define IDS_PATTERN_WORD 110             /* "Pattern", composed with a number */
#define IDS_MONITOR_WORD 111             /* "Monitor", composed with a number */
#define IDS_PATTERN_NONE_NAME 112        /* name of pattern 0 */
#define IDS_ABOUT_CAPTION 113            /* caption of IDD_ABOUT */
#define IDS_FILE_SAVE_FAILED 114
#define IDS_MOVE_QUESTION_START 2000     /* "...cancel the setting of [" + name */
#define IDS_MOVE_QUESTION_END 2001       /* "] set in another layout area..." */
#define IDS_URL_ALREADY_REGISTERED 2002
#define IDS_UNREGISTERED 2003
#define IDS_CONFIRM_DELETE_SOFTWARE 2004
#define IDS_REGISTRATION_CAPTION 2005    /* caption of IDD_REGISTRATION */
#define IDS_GRID_FONT_FACE 2006          /* face name of the overlay's area font */
#define IDS_NAME_NOT_REGISTRABLE 2007    /* an application name that cannot be a section name */
#define IDS_URL_NOT_REGISTRABLE 2008     /* a URL with a line break, or too long to be kept */
#define IDS_BROWSER_PAGES_ENTRY 2009     /* the software list's label of the entry "IEXPLORE" */
#define IDS_FIRST_START_TITLE 2200      /* the tray balloon of a first start: its title */
#define IDS_FIRST_START_TEXT 2201       /* and its text */
#define IDS_MONITOR_ITEM_NAMED 2300     /* monitor combo item: %1 "Monitor2", %2 name, %3 width, %4 height */
#define IDS_MONITOR_ITEM_UNNAMED 2301   /* monitor combo item of a monitor without a name: %1, %3, %4 */
#define IDS_EDITOR_DIVIDER_LIMIT 2250    /* the hint bar when a seventh divider was refused */
#define IDS_EDITOR_DISCARD_QUESTION 2251 /* [Esc] in the divider editor with changes not saved */
#define IDS_PATTERN_NAME_EMPTY 2252      /* "Save as" or a rename without a name */
#define IDS_HOTKEYS_REFUSED_TITLE 2320  /* the balloon at start-up when hotkeys are taken */
#define IDS_HOTKEYS_REFUSED_TEXT 2321   /* followed by the hotkeys, "Win+Ctrl+Alt+1, ..." */
#define IDS_OVERLAY_KEY_SHIFT 2322     /* the overlay key combo's items, in OverlayKey order */
#define IDS_OVERLAY_KEY_CTRL 2323
#define IDS_OVERLAY_KEY_ALT 2324
#define IDS_HOTKEYS_ALL_REGISTERED 2325
#define IDS_HOTKEYS_UNREADABLE 2326     /* each followed by the hotkey texts concerned */
#define IDS_HOTKEYS_REPEATED 2327
#define IDS_HOTKEYS_TAKEN 2328
#define IDS_APP_TITLE 57344              /* message-box caption and instance mutex name */

#endif /* QUADRELLE_RESOURCES_RESOURCE_IDS_H */
