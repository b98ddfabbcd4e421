# What the DLL that ships must be, read from its headers.

SYSTEM_LIBRARIES='advapi32|comctl32|comdlg32|gdi32|hhctrl|kernel32|msvcrt|netapi32|ole32|secur32|shell32|shlwapi'
SYSTEM_LIBRARIES+='|user32|version|winspool'

check_release_dll() {
    local dll=$1 headers exports foreign protection
    headers=$(x86_64-w64-mingw32-objdump -p "$dll") || fail "cannot read $dll"

    grep -q 'file format pei-x86-64' <<<"$headers" || fail "$dll is not built for x64"

    exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$headers" | sort | xargs)
    [[ $exports == 'DllCanUnloadNow DllGetClassObject' ]] || fail "$dll exports: $exports"

    foreign=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | grep -viE "^($SYSTEM_LIBRARIES)\.(dll|drv|ocx)$" || true)
    [[ -z $foreign ]] || fail "$dll imports what is no known part of Windows: $foreign"

    for protection in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
        grep -qw "$protection" <<<"$headers" || fail "$dll lacks $protection"
    done

    x86_64-w64-mingw32-windres -J coff -O rc "$dll" | grep -E '^ *FILEVERSION 2, 6, 3, ' >/dev/null ||
        fail "the file version of $dll is not 2.6.3.x"
}
