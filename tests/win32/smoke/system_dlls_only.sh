#!/usr/bin/env bash
# A Windows program that runs from its own folder, alone: it imports only DLLs that every
# Windows from 7 on keeps in its system folder (no runtime DLL beside it, nothing of a later
# Windows that it would fail to start without).
#   system_dlls_only.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2
# mswsock: Winsock's extensions, which the web server's sockets accept connections through.
system=" advapi32 comctl32 comdlg32 gdi32 gdiplus imm32 kernel32 msvcrt mswsock ole32 oleaut32
    setupapi shell32 shlwapi user32 uxtheme version winmm ws2_32 "

mapfile -t imported < <("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' |
    tr '[:upper:]' '[:lower:]')
if ((${#imported[@]} == 0)); then
    echo "no imports read from $program"
    exit 1
fi
status=0
for dll in "${imported[@]}"; do
    if [[ $system != *[[:space:]]"${dll%.dll}"[[:space:]]* ]]; then
        echo "$program imports $dll, which Windows does not bring"
        status=1
    fi
done
echo "imports: ${imported[*]}"
exit $status
