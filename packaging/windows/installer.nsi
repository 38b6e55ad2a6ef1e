; Installer of the Varden Online launcher: a per-user install that needs no administrator rights, so that the
; launcher can update itself and the game folder beside it without elevation.
;
;   $INSTDIR              the product folder, by default $LOCALAPPDATA\Varden Online
;   $INSTDIR\launcher     the launcher and everything staged with it (this installer's files only)
;   $INSTDIR\<game>       the game, installed and updated by the launcher, never touched here
;
; The launcher's self-update starts a new installer with "/D=<product folder>\" as the last, unquoted
; argument, so an update lands where the running launcher is. Silent use: installer.exe /S /D=C:\Games\Varden
; Online (again last and unquoted); uninstall with "launcher\uninstall.exe /S".
;
; Built by packaging/windows/BuildInstaller.cmake, which passes:
;   VERSION         the launcher's version, three numbers ("1.2.3"), from CMake's project version
;   OUTFILE         the installer to write
;   ICON            resources/VardenLauncher.ico
;   INSTALL_LIST    generated: File commands for every staged file
;   UNINSTALL_LIST  generated: Delete and RMDir commands for the same files and folders, deepest first
;   SIGN_COMMAND    optional: a program that signs the executable named by its argument in place; it signs
;                   the installer and the uninstaller written into it

!macro RequireDefine NAME
  !ifndef ${NAME}
    !error "${NAME} is not defined: build with packaging/windows/BuildInstaller.cmake"
  !endif
!macroend
!insertmacro RequireDefine VERSION
!insertmacro RequireDefine OUTFILE
!insertmacro RequireDefine ICON
!insertmacro RequireDefine INSTALL_LIST
!insertmacro RequireDefine UNINSTALL_LIST

!ifdef SIGN_COMMAND
  !finalize '"${SIGN_COMMAND}" "%1"' = 0
  !uninstfinalize '"${SIGN_COMMAND}" "%1"' = 0
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Varden Online"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VardenOnlineLauncher"

Name "${PRODUCT}"
Caption "${PRODUCT} Launcher ${VERSION} Setup"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\${PRODUCT}"
; A later installer started by hand offers the folder of the existing installation.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "Quillmark"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Launcher Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}.0"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) Quillmark"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Launcher"
  SetShellVarContext current
  CreateDirectory "$INSTDIR\launcher"
  !include "${INSTALL_LIST}"

  ; The launcher reads its own version from this file.
  FileOpen $0 "$INSTDIR\launcher\version.txt" w
  FileWrite $0 "installer-win32-full-${VERSION}.0"
  FileClose $0

  WriteUninstaller "$INSTDIR\launcher\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\launcher\VardenLauncher.exe" "" \
                 "$INSTDIR\launcher\VardenLauncher.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} Launcher"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quillmark"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\launcher\VardenLauncher.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\launcher\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\launcher\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there and nothing else: files the launcher or the player added keep their
; folders (RMDir removes only empty ones), and the game beside the launcher stays.
Section "Uninstall"
  SetShellVarContext current
  ; The uninstaller runs from the launcher folder, so $INSTDIR is that folder here.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\version.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  RMDir "$INSTDIR\.."

  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
