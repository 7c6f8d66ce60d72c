; Quelvo's Windows installer, made by make-packages.sh with Debian's makensis:
;   makensis -DVERSION=x.y.z -DSTAGE=<the program's folder> -DFILES=<files.nsh> -DOUTFILE=<setup.exe>
; It installs for every user into Program Files (64-bit) with a Start-menu entry and an
; uninstaller in the system's list of programs; /S installs or uninstalls silently. The
; uninstaller removes only what was installed: the operator's profile
; (%APPDATA%\Quelvo\quelvo.ini, or a quelvo.ini beside the program) stays.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "FileFunc.nsh"
; InstallFiles and UninstallFiles: the staged files, listed by make-packages.sh.
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quelvo"
!define PUBLISHER "The Quelvo developers"

Name "Quelvo ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quelvo"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quelvo ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Quelvo"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Quelvo ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright 2026 ${PUBLISHER}, GPL-3.0-or-later"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; For every user: the Start menu's common folder. A 64-bit installer (amd64 target) sees the
; 64-bit Program Files and registry as they are.
Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "Quelvo"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; Started from the Start menu, the program's working folder is its own.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\Quelvo.lnk" "$INSTDIR\quelvo.exe" "" "$INSTDIR\quelvo.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quelvo"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quelvo.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Quelvo.lnk"
    !insertmacro UninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    ; Not /r: a file the operator put there (a profile, map pictures) keeps the folder.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
