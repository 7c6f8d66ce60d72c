; Quelvo's Windows installer, made by make-packages.sh with Debian's makensis:
;   makensis -DVERSION=x.y.z -DSTAGE=<the program's folder> -DFILES=<files.nsh> -DOUTFILE=<setup.exe>
; It installs for every user into Program Files (64-bit) with a Start-menu entry and an
; uninstaller in the system's list of programs; /S installs or uninstalls silently. The
; uninstaller removes only what was installed: the operator's profile
; (%APPDATA%\Quelvo\quelvo.ini, or a quelvo.ini beside the program) stays.
; It asks first for its language, English or Japanese, and shows its pages in it;
; /LANGUAGE=en or /LANGUAGE=ja chooses without asking (for /S). The program is then shown in
; that language too: the installer writes it into the profile as [UI] language, unless the
; profile names a language already, which stays the operator's choice.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "FileFunc.nsh"
!include "TextFunc.nsh"
!include "LogicLib.nsh"
!include "MUI2.nsh"
; InstallFiles and UninstallFiles: the staged files, listed by make-packages.sh.
!include "${FILES}"

; The profile's language: the file, the code written, and the state of reading it.
Var profileFile
Var languageCode
Var file
Var newFile
Var text
Var char
Var byte
Var stop
Var found
Var i
Var section
Var insertAt
Var lineEnd
Var lineEndFirst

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

; The language dialog comes before a language is chosen, so it speaks both. It offers both
; languages whatever the system's code page (the installer is Unicode), preselects the one of
; the last installation, and the uninstaller speaks that one.
!define MUI_LANGDLL_WINDOWTITLE "Quelvo ${VERSION}"
!define MUI_LANGDLL_INFO "Choose a language. / 言語を選んでください。"
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_ALWAYSSHOW
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the language of a system that is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString badLanguage ${LANG_ENGLISH} "/LANGUAGE= takes en or ja."
LangString badLanguage ${LANG_JAPANESE} "/LANGUAGE= には en か ja を指定してください。"
LangString profileLanguage ${LANG_ENGLISH} "Quelvo's language in the profile $profileFile: $languageCode"
LangString profileLanguage ${LANG_JAPANESE} "プロファイル $profileFile の Quelvo の言語: $languageCode"
LangString profileKeepsLanguage ${LANG_ENGLISH} "The profile $profileFile keeps its language."
LangString profileKeepsLanguage ${LANG_JAPANESE} "プロファイル $profileFile の言語はそのままです。"
LangString profileNotWritten ${LANG_ENGLISH} "The language could not be written into the profile $profileFile."
LangString profileNotWritten ${LANG_JAPANESE} "プロファイル $profileFile に言語を書き込めませんでした。"

; For every user: the Start menu's common folder. A 64-bit installer (amd64 target) sees the
; 64-bit Program Files and registry as they are.
Function .onInit
    SetShellVarContext all
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/LANGUAGE=" $1
    ${If} ${Errors}
        !insertmacro MUI_LANGDLL_DISPLAY
    ${ElseIf} $1 == "en"
        StrCpy $LANGUAGE ${LANG_ENGLISH}
    ${ElseIf} $1 == "ja"
        StrCpy $LANGUAGE ${LANG_JAPANESE}
    ${Else}
        MessageBox MB_ICONSTOP "$(badLanguage)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext all
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; The profile the installed program reads (profile/ProfilePathWin32.cpp): the one
; QUELVO_PROFILE names, else a quelvo.ini the operator keeps beside the program, else the
; user's %APPDATA%\Quelvo\quelvo.ini.
Function ProfilePath
    ReadEnvStr $profileFile QUELVO_PROFILE
    ${If} $profileFile != ""
        Return
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\quelvo.ini"
        StrCpy $profileFile "$INSTDIR\quelvo.ini"
    ${Else}
        ReadEnvStr $profileFile APPDATA
        StrCpy $profileFile "$profileFile\Quelvo\quelvo.ini"
    ${EndIf}
FunctionEnd

; $text without the blanks and tabs around it.
Function TrimBlanks
    ${Do}
        StrCpy $char $text 1
        ${If} $char != " "
        ${AndIf} $char != "$\t"
            ${ExitDo}
        ${EndIf}
        StrCpy $text $text "" 1
    ${Loop}
    ${Do}
        StrCpy $char $text "" -1
        ${If} $char != " "
        ${AndIf} $char != "$\t"
            ${ExitDo}
        ${EndIf}
        StrCpy $text $text -1
    ${Loop}
FunctionEnd

; $text up to the first $stop, blanks around it trimmed; $found 1 when $stop was there.
Function TextBefore
    StrCpy $i 0
    StrCpy $found 0
    ${Do}
        StrCpy $char $text 1 $i
        ${If} $char == ""
            ${ExitDo}
        ${ElseIf} $char == $stop
            StrCpy $found 1
            ${ExitDo}
        ${EndIf}
        IntOp $i $i + 1
    ${Loop}
    StrCpy $text $text $i
    Call TrimBlanks
FunctionEnd

; Writes [UI] language=$languageCode into $profileFile unless its first [UI] section has the key, read as
; the program reads it (profile/IniText.h): names without regard to case, blanks around them
; ignored, a later section of the same name not read. The rest of the file is kept byte for
; byte, in whatever encoding the operator's texts are (UTF-8, or code page 932 from the
; original program): the key goes in by copying bytes, never through the system's INI
; functions, which would re-encode the file. A new profile is that section alone.
Function WriteProfileLanguage
    ${IfNot} ${FileExists} $profileFile
        ${GetParent} $profileFile $text
        CreateDirectory $text
        ClearErrors
        FileOpen $file $profileFile w
        FileWrite $file "[UI]$\r$\nlanguage=$languageCode$\r$\n"
        FileClose $file
        ${If} ${Errors}
            DetailPrint "$(profileNotWritten)"
        ${Else}
            DetailPrint "$(profileLanguage)"
        ${EndIf}
        Return
    ${EndIf}

    ClearErrors
    FileOpen $file $profileFile r
    ${If} ${Errors}
        DetailPrint "$(profileNotWritten)"
        Return
    ${EndIf}
    ; A byte-order mark is not part of the first line.
    FileReadByte $file $byte
    FileReadByte $file $char
    FileReadByte $file $i
    ${If} "$byte $char $i" != "239 187 191"
        FileSeek $file 0 SET
    ${EndIf}
    ; $section: 0 before the first [UI] section, 1 in it. $insertAt: the byte after its
    ; first line, else the end; $lineEndFirst: 1 when the line before $insertAt has no line
    ; end. $lineEnd: the file's own, from its first line.
    StrCpy $section 0
    StrCpy $lineEnd ""
    StrCpy $lineEndFirst 0
    ${Do}
        ClearErrors
        FileRead $file $text
        ${If} ${Errors}
            ${ExitDo}
        ${EndIf}
        StrCpy $char $text "" -1
        ${If} $char == "$\n"
            StrCpy $lineEndFirst 0
        ${Else}
            StrCpy $lineEndFirst 1
        ${EndIf}
        ${If} $lineEnd == ""
            StrCpy $char $text "" -2
            ${If} $char == "$\r$\n"
                StrCpy $lineEnd "$\r$\n"
            ${Else}
                StrCpy $lineEnd "$\n"
            ${EndIf}
        ${EndIf}
        ${TrimNewLines} $text $text
        Call TrimBlanks
        StrCpy $char $text 1
        ${If} $char == "["
            ${If} $section == 1
                ${ExitDo}
            ${EndIf}
            StrCpy $text $text "" 1
            StrCpy $stop "]"
            Call TextBefore
            ${If} $text == "UI"
                StrCpy $section 1
                FileSeek $file 0 CUR $insertAt
                ${If} $lineEndFirst == 1
                    ${ExitDo}
                ${EndIf}
            ${EndIf}
        ${ElseIf} $section == 1
        ${AndIf} $char != ";"
            StrCpy $stop "="
            Call TextBefore
            ${If} $found == 1
            ${AndIf} $text == "language"
                FileClose $file
                DetailPrint "$(profileKeepsLanguage)"
                Return
            ${EndIf}
        ${EndIf}
    ${Loop}
    ${If} $section == 0
        FileSeek $file 0 END $insertAt
    ${EndIf}
    ${If} $lineEnd == ""
        StrCpy $lineEnd "$\r$\n"
    ${EndIf}

    ; The profile again with the key at $insertAt (after the [UI] line, or in a [UI] section
    ; at the end), replacing the old one at once, as the program writes it.
    ClearErrors
    FileOpen $newFile "$profileFile.setup" w
    FileSeek $file 0 SET
    ${For} $i 1 $insertAt
        FileReadByte $file $byte
        FileWriteByte $newFile $byte
    ${Next}
    ${If} $insertAt > 0
    ${AndIf} $lineEndFirst == 1
        FileWrite $newFile $lineEnd
    ${EndIf}
    ${If} $section == 0
        FileWrite $newFile "[UI]$lineEnd"
    ${EndIf}
    FileWrite $newFile "language=$languageCode$lineEnd"
    ${IfNot} ${Errors}
        ${Do}
            FileReadByte $file $byte
            ${If} ${Errors}
                ${ExitDo}
            ${EndIf}
            FileWriteByte $newFile $byte
        ${Loop}
    ${EndIf}
    FileClose $file
    FileClose $newFile
    ; MOVEFILE_REPLACE_EXISTING
    System::Call 'kernel32::MoveFileExW(w "$profileFile.setup", w "$profileFile", i 1) i .r0'
    ${If} $0 == 0
        Delete "$profileFile.setup"
        DetailPrint "$(profileNotWritten)"
    ${Else}
        DetailPrint "$(profileLanguage)"
    ${EndIf}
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
    !insertmacro MUI_LANGDLL_SAVELANGUAGE

    Call ProfilePath
    ${If} $LANGUAGE == ${LANG_JAPANESE}
        StrCpy $languageCode "ja"
    ${Else}
        StrCpy $languageCode "en"
    ${EndIf}
    Call WriteProfileLanguage
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Quelvo.lnk"
    !insertmacro UninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    ; Not /r: a file the operator put there (a profile, map pictures) keeps the folder.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
