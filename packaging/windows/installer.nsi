; The Windows installer of the Velimor contest scoring programs. scripts/package-windows makes
; it with makensis, passing
;   VERSION  the project's version, X.Y.Z
;   STAGING  the folder holding what is installed: the programs and licenses/
;   FILES    an include file whose macros InstallFiles and UninstallFiles copy and remove
;            every file of STAGING, so the uninstaller removes exactly what was installed
;   OUTFILE  the setup program to write
; It installs for the current user or, from an administrator's account, for every user of the
; computer; /CurrentUser and /AllUsers choose on the command line, and a silent install (/S)
; by an ordinary user is a per-user one. Its pages and the Start-menu entries it makes are in
; Russian on a Windows whose user's language is Russian, else in English.

Unicode true
; The programs are 64-bit; a 64-bit installer also sees the 64-bit Program Files and registry
; without redirection.
Target amd64-unicode

!ifndef VERSION | STAGING | FILES | OUTFILE
  !error "makensis -DVERSION=X.Y.Z -DSTAGING=DIR -DFILES=FILE.nsh -DOUTFILE=SETUP.exe"
!endif

!define PRODUCT "Velimor contest scoring"
!define PUBLISHER "Velimor contest scoring"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\velimor-contest-scoring"
; The Start-menu folder and the programs' names in it, in English and in Russian, as in
; packaging/desktop/.
!define MENU_FOLDER_ENGLISH "Velimor"
!define QSOTALLY_SHORTCUT_ENGLISH "Velimor Score Calculator"
!define LOGPREP_SHORTCUT_ENGLISH "Velimor Report Formatter"
!define MENU_FOLDER_RUSSIAN "Велимор"
!define QSOTALLY_SHORTCUT_RUSSIAN "Подсчёт очков теста «Велимор»"
!define LOGPREP_SHORTCUT_RUSSIAN "Форматирование отчёта теста «Велимор»"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"
ManifestDPIAware true

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; An administrator who installed for themselves alone is offered the same again.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include "${FILES}"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGING}/licenses/GPL-3.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the language of the user's Windows when it is one of these, and the
; first one otherwise.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString MenuFolder ${LANG_ENGLISH} "${MENU_FOLDER_ENGLISH}"
LangString MenuFolder ${LANG_RUSSIAN} "${MENU_FOLDER_RUSSIAN}"
LangString QsotallyShortcut ${LANG_ENGLISH} "${QSOTALLY_SHORTCUT_ENGLISH}"
LangString QsotallyShortcut ${LANG_RUSSIAN} "${QSOTALLY_SHORTCUT_RUSSIAN}"
LangString LogprepShortcut ${LANG_ENGLISH} "${LOGPREP_SHORTCUT_ENGLISH}"
LangString LogprepShortcut ${LANG_RUSSIAN} "${LOGPREP_SHORTCUT_RUSSIAN}"
LangString OnlyAnAdministratorRemoves ${LANG_ENGLISH} \
  "$(^Name) is installed for all users: only an administrator can remove it."
LangString OnlyAnAdministratorRemoves ${LANG_RUSSIAN} \
  "$(^Name) установлен для всех пользователей: удалить его может только администратор."

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
  ; MultiUser sets the folder of the install mode, which would override a folder given with
  ; /D=; one given is kept.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Section
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The shortcuts start the programs in their own folder ($OUTDIR), as Windows programs expect.
  SetOutPath "$INSTDIR"
  CreateDirectory "$SMPROGRAMS\$(MenuFolder)"
  CreateShortCut "$SMPROGRAMS\$(MenuFolder)\$(QsotallyShortcut).lnk" \
    "$INSTDIR\qsotally.exe" "" "$INSTDIR\qsotally.exe" 0
  CreateShortCut "$SMPROGRAMS\$(MenuFolder)\$(LogprepShortcut).lnk" \
    "$INSTDIR\logprep.exe" "" "$INSTDIR\logprep.exe" 0

  ; SHCTX is HKLM for every user's install and HKCU for one user's, as MultiUser set it. The
  ; uninstaller is told its mode, which a second install in the other mode cannot mix up.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qsotally.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ; Run by hand from its folder, without /CurrentUser or /AllUsers, the uninstaller takes its
  ; mode from the key that names this folder, rather than guessing from the account.
  ${un.GetParameters} $1
  ${un.GetOptions} $1 "/CurrentUser" $2
  ${IfNot} ${Errors}
    Return
  ${EndIf}
  ${un.GetOptions} $1 "/AllUsers" $2
  ${IfNot} ${Errors}
    Return
  ${EndIf}
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.CurrentUser
    Return
  ${EndIf}
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    ${If} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
      MessageBox MB_OK|MB_ICONSTOP "$(OnlyAnAdministratorRemoves)" /SD IDOK
      Quit
    ${EndIf}
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
FunctionEnd

; Removes the shortcuts of one language and their folder when nothing else is left in it.
!macro DeleteShortcuts FOLDER QSOTALLY LOGPREP
  Delete "$SMPROGRAMS\${FOLDER}\${QSOTALLY}.lnk"
  Delete "$SMPROGRAMS\${FOLDER}\${LOGPREP}.lnk"
  RMDir "$SMPROGRAMS\${FOLDER}"
!macroend

Section Uninstall
  ; In whichever language they were made: the user's Windows may speak another one by now.
  !insertmacro DeleteShortcuts "${MENU_FOLDER_ENGLISH}" "${QSOTALLY_SHORTCUT_ENGLISH}" \
    "${LOGPREP_SHORTCUT_ENGLISH}"
  !insertmacro DeleteShortcuts "${MENU_FOLDER_RUSSIAN}" "${QSOTALLY_SHORTCUT_RUSSIAN}" \
    "${LOGPREP_SHORTCUT_RUSSIAN}"
  !insertmacro UninstallFiles
  Delete "$INSTDIR\Uninstall.exe"
  ; Only when empty: whatever the user put there stays, with the folder.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
