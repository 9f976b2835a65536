; The per-user installer of Ombrel Quadrelle, made by the cross build with NSIS's makensis:
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=x.y.z -DPROGRAM_FOLDER=<folder of the program files>
;            -DICON=<app.ico> [-DFINISH_PICTURE=<164 x 314 .bmp>] -DOUTPUT=<setup.exe> installer.nsi
;
; NSIS rather than an MSI from msitools' wixl: wixl has no user-interface tables and few custom
; actions, while this installer needs a "Start with Windows" choice, a polite end of the running
; program before its files are replaced or removed, a keep-my-settings choice on removal and an
; upgrade that keeps the user's choices; NSIS does all of it in its own script.
;
; It needs no administrator rights: the program goes into the user's own programs folder
; (%LOCALAPPDATA%\Programs), the Start-menu shortcut into the user's Start menu, the
; uninstall entry and the "Start with Windows" value under HKEY_CURRENT_USER.
;
; Command line, beside NSIS's own /S (silent) and /D=folder (the folder, last on the line):
;   setup:     /StartWithWindows=0 or =1   overrides the component's default
;   uninstall: /RemoveSettings             also deletes Config.ini and ConfigRemote.ini
;
; A running program is asked to end before files are replaced or removed: the registered
; message "Ombrel.Quadrelle.Exit" is posted to its main dialog, which it finds by the dialog
; class and the main dialog's window property, and the program then does its normal clean-up.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include FileFunc.nsh
!include MUI2.nsh

!ifndef VERSION | PROGRAM_FOLDER | ICON | OUTPUT
  !error "VERSION, PROGRAM_FOLDER, ICON and OUTPUT must be defined on the command line"
!endif

!define PRODUCT "Ombrel Quadrelle"
!define PUBLISHER "Ombrel"
!define PROGRAM "Quadrelle.exe"
!define UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OmbrelQuadrelle"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; The same names as in the program (app/start_with_windows.h, app/win32/running_instance.h,
; hook/win32/hook_library.h).
!define RUN_VALUE "Ombrel Quadrelle"
!define EXIT_REQUEST "Ombrel.Quadrelle.Exit"
!define MAIN_DIALOG_PROPERTY "Ombrel.Quadrelle.MainDialog"
!define SHORTCUT "$SMPROGRAMS\Ombrel Quadrelle.lnk"
!define SETTINGS_FOLDER "$APPDATA\Ombrel\Quadrelle"
; How long a running program may take to end before the user is asked.
!define END_WAIT_MILLISECONDS 10000

Name "${PRODUCT}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\Ombrel Quadrelle"
; An upgrade goes where the installed version is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 Ombrel. Released under the MIT License."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_CUSTOMFUNCTION_GUIINIT WidenButtonsForJapanese
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.WidenButtonsForJapanese
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
; The program opens no window when it starts: the page says where it is.
!define MUI_FINISHPAGE_TEXT "$(FinishPageText)"
!define MUI_FINISHPAGE_TEXT_LARGE
!ifdef FINISH_PICTURE
  !define MUI_WELCOMEFINISHPAGE_BITMAP "${FINISH_PICTURE}"
!endif

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.WidenFolderLabelForJapanese
!insertmacro MUI_UNPAGE_CONFIRM
; Removing frees space: the page's "Space required: 0.0 KB" would only puzzle.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.HideSpaceRequired
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; The user-interface language picks one of these; any other gets English.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString StartWithWindowsSection ${LANG_ENGLISH} "Start with Windows"
LangString StartWithWindowsSection ${LANG_JAPANESE} "Windows と同時に起動"
LangString RemoveSettingsSection ${LANG_ENGLISH} "Also delete my settings (Config.ini, ConfigRemote.ini)"
LangString RemoveSettingsSection ${LANG_JAPANESE} "設定も削除する (Config.ini、ConfigRemote.ini)"
LangString FinishPageText ${LANG_ENGLISH} "Ombrel Quadrelle runs in the notification area (the tray) at the end of the taskbar, without a window. Double-click its icon to open Pattern Settings; right-click it for its menu. Drag a window by its title bar with [Shift] held to snap it into an area."
LangString FinishPageText ${LANG_JAPANESE} "Ombrel Quadrelle はウィンドウを開かず、タスクバーの端の通知領域 (トレイ) で動作します。アイコンをダブルクリックすると「分割パターン設定」が、右クリックするとメニューが開きます。[Shift] キーを押しながらウィンドウのタイトルバーをドラッグすると、領域に収まります。"
LangString StillRunning ${LANG_ENGLISH} "Ombrel Quadrelle is still running and cannot be replaced or removed. End it from its tray menu (Exit) and choose Retry."
LangString StillRunning ${LANG_JAPANESE} "Ombrel Quadrelle が実行中のため、置き換えまたは削除できません。トレイのメニューから「終了」を選んでから、[再試行] を選んでください。"

Var ProgramWasRunning

; EndRunningProgram: asks every Ombrel Quadrelle of this desktop that runs from the
; installation folder to end, and waits for its process; another copy (one unpacked from the
; zip elsewhere) uses none of these files and is left alone. A program that does not end in
; time is left alone only if the user cancels, and then the installation or removal stops (a
; silent one at once), so that no file is left half replaced.
!macro DEFINE_END_RUNNING_PROGRAM prefix
Function ${prefix}EndRunningProgram
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  System::Call 'user32::RegisterWindowMessageW(w "${EXIT_REQUEST}") i .r1'
  StrCpy $0 0
  search:
    FindWindow $0 "#32770" "" 0 $0
    StrCmp $0 0 done
    System::Call 'user32::GetPropW(p r0, w "${MAIN_DIALOG_PROPERTY}") p .r2'
    StrCmp $2 0 search
    System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r3) i'
    ; SYNCHRONIZE and PROCESS_QUERY_LIMITED_INFORMATION: its path, and a wait for its end.
    System::Call 'kernel32::OpenProcess(i 0x00101000, i 0, i r3) p .r4'
    ${If} $4 != 0
      System::Call 'kernel32::QueryFullProcessImageNameW(p r4, i 0, w .r5, *i ${NSIS_MAX_STRLEN}) i .r6'
      ; StrCmp compares without regard to case, as Windows compares paths.
      ${If} $6 != 0
      ${AndIf} $5 != "$INSTDIR\${PROGRAM}"
        System::Call 'kernel32::CloseHandle(p r4) i'
        Goto search
      ${EndIf}
    ${EndIf}
    System::Call 'user32::PostMessageW(p r0, i r1, p 0, p 0) i'
    StrCpy $ProgramWasRunning 1
    ${If} $4 != 0
      System::Call 'kernel32::WaitForSingleObject(p r4, i ${END_WAIT_MILLISECONDS}) i .r2'
      System::Call 'kernel32::CloseHandle(p r4) i'
    ${Else}
      ; A process this user may not open (one started as administrator, say) is waited for by
      ; its window instead, as long; after the window, its files are let go a moment later.
      StrCpy $2 1
      StrCpy $3 0
      ${DoWhile} $3 < ${END_WAIT_MILLISECONDS}
        System::Call 'user32::IsWindow(p r0) i .r5'
        ${If} $5 == 0
          StrCpy $2 0
          ${Break}
        ${EndIf}
        Sleep 100
        IntOp $3 $3 + 100
      ${Loop}
      Sleep 500
    ${EndIf}
    ${If} $2 <> 0
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunning)" /SD IDCANCEL IDRETRY retry
      SetErrorLevel 2
      Quit
      retry:
    ${EndIf}
    ; From the first window again: the list of windows changed.
    StrCpy $0 0
    Goto search
  done:
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro DEFINE_END_RUNNING_PROGRAM ""
!insertmacro DEFINE_END_RUNNING_PROGRAM "un."

; ---- installation ------------------------------------------------------------------------

Section "!${PRODUCT}" ProgramSectionId
  SectionIn RO
  Call EndRunningProgram
  SetOutPath "$INSTDIR"
  File "${PROGRAM_FOLDER}\${PROGRAM}"
  File "${PROGRAM_FOLDER}\libparquetahook.dll"
  File "${PROGRAM_FOLDER}\README.txt"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "$(StartWithWindowsSection)" StartWithWindowsSectionId
  WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\${PROGRAM}"'
SectionEnd

Section "-Finish"
  ; Without the component, a value that starts this installation goes (another copy's stays).
  ${IfNot} ${SectionIsSelected} ${StartWithWindowsSectionId}
    Call RemoveOwnRunValue
  ${EndIf}
  ; A silent upgrade that ended the program starts the new one; otherwise the finish page
  ; offers it.
  ${If} ${Silent}
  ${AndIf} $ProgramWasRunning == 1
    Exec '"$INSTDIR\${PROGRAM}"'
  ${EndIf}
SectionEnd

!macro DEFINE_REMOVE_OWN_RUN_VALUE prefix
Function ${prefix}RemoveOwnRunValue
  Push $0
  ReadRegStr $0 HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ; StrCmp compares without regard to case, as Windows compares paths.
  StrCmp $0 '"$INSTDIR\${PROGRAM}"' 0 +2
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  Pop $0
FunctionEnd
!macroend
!insertmacro DEFINE_REMOVE_OWN_RUN_VALUE ""
!insertmacro DEFINE_REMOVE_OWN_RUN_VALUE "un."

; The stock width of the wizard's buttons cuts Japanese texts such as "インストール(&I)": in
; Japanese the buttons of the bottom row are a third wider, each moved left by the growth of the
; buttons to its right.
!macro WIDEN_BUTTON id
  GetDlgItem $0 $HWNDPARENT ${id}
  System::Call 'user32::GetWindowRect(p r0, p r9) i'
  System::Call 'user32::MapWindowPoints(p 0, p $HWNDPARENT, p r9, i 2) i'
  System::Call '*$9(i .r1, i .r2, i .r3, i .r4)'
  IntOp $5 $3 - $1
  IntOp $6 $5 / 3
  IntOp $3 $3 - $8
  IntOp $8 $8 + $6
  IntOp $1 $1 - $8
  IntOp $5 $3 - $1
  IntOp $4 $4 - $2
  System::Call 'user32::SetWindowPos(p r0, p 0, i r1, i r2, i r5, i r4, i 0x14) i'
!macroend

!macro DEFINE_WIDEN_BUTTONS prefix
Function ${prefix}WidenButtonsForJapanese
  ${If} $LANGUAGE == ${LANG_JAPANESE}
    System::Call '*(i 0, i 0, i 0, i 0) p .r9'
    StrCpy $8 0
    !insertmacro WIDEN_BUTTON 2  ; Cancel
    !insertmacro WIDEN_BUTTON 1  ; Next, Install
    !insertmacro WIDEN_BUTTON 3  ; Back
    System::Free $9
  ${EndIf}
FunctionEnd
!macroend
!insertmacro DEFINE_WIDEN_BUTTONS ""
!insertmacro DEFINE_WIDEN_BUTTONS "un."

Function .onInit
  StrCpy $ProgramWasRunning 0
  ; An upgrade keeps the user's choice: the component is ticked only when the Run value starts
  ; this installation now (a value that starts another copy stays that copy's).
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $0 != ""
    ReadRegStr $1 HKCU "${RUN_KEY}" "${RUN_VALUE}"
    ; StrCmp compares without regard to case, as Windows compares paths.
    ${If} $1 != '"$INSTDIR\${PROGRAM}"'
      !insertmacro UnselectSection ${StartWithWindowsSectionId}
    ${EndIf}
  ${EndIf}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/StartWithWindows=" $1
  ${IfNot} ${Errors}
    ${If} $1 == "0"
      !insertmacro UnselectSection ${StartWithWindowsSectionId}
    ${Else}
      !insertmacro SelectSection ${StartWithWindowsSectionId}
    ${EndIf}
  ${EndIf}
FunctionEnd

; ---- removal -----------------------------------------------------------------------------

Section "un.${PRODUCT}" UninstallProgramSectionId
  SectionIn RO
  Call un.EndRunningProgram
  Delete "$INSTDIR\${PROGRAM}"
  Delete "$INSTDIR\libparquetahook.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only an empty folder goes: files the user put there stay.
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  Call un.RemoveOwnRunValue
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.$(RemoveSettingsSection)" RemoveSettingsSectionId
  Delete "${SETTINGS_FOLDER}\Config.ini"
  Delete "${SETTINGS_FOLDER}\ConfigRemote.ini"
  RMDir "${SETTINGS_FOLDER}"
  RMDir "$APPDATA\Ombrel"
SectionEnd

; The confirmation page's "アンインストール元:" is wider than its label: in Japanese the label
; takes half as much room again from the folder field beside it.
Function un.WidenFolderLabelForJapanese
  ${If} $LANGUAGE == ${LANG_JAPANESE}
    FindWindow $7 "#32770" "" $HWNDPARENT
    System::Call '*(i 0, i 0, i 0, i 0) p .r9'
    GetDlgItem $0 $7 1029  ; the label
    System::Call 'user32::GetWindowRect(p r0, p r9) i'
    System::Call 'user32::MapWindowPoints(p 0, p r7, p r9, i 2) i'
    System::Call '*$9(i .r1, i .r2, i .r3, i .r4)'
    IntOp $5 $3 - $1
    IntOp $6 $5 / 2        ; the growth
    IntOp $5 $5 + $6
    IntOp $4 $4 - $2
    System::Call 'user32::SetWindowPos(p r0, p 0, i r1, i r2, i r5, i r4, i 0x14) i'
    GetDlgItem $0 $7 1000  ; the folder field
    System::Call 'user32::GetWindowRect(p r0, p r9) i'
    System::Call 'user32::MapWindowPoints(p 0, p r7, p r9, i 2) i'
    System::Call '*$9(i .r1, i .r2, i .r3, i .r4)'
    IntOp $1 $1 + $6
    IntOp $5 $3 - $1
    IntOp $4 $4 - $2
    System::Call 'user32::SetWindowPos(p r0, p 0, i r1, i r2, i r5, i r4, i 0x14) i'
    System::Free $9
  ${EndIf}
FunctionEnd

Function un.HideSpaceRequired
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1023  ; the components page's space text
  ShowWindow $1 ${SW_HIDE}
FunctionEnd

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/RemoveSettings" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${RemoveSettingsSectionId}
  ${EndIf}
FunctionEnd
