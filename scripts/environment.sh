# What ./dev needs around it: Debian packages, a virtual display and a Wine prefix of its own.

BUILD_PACKAGES=(clang-19 lld-19 g++-mingw-w64-x86-64 cmake ninja-build)
TEST_PACKAGES=(googletest)
LINT_PACKAGES=(clang-format-19 clang-tidy-19)
WINE_PACKAGES=(wine wine64 fonts-wine xvfb xauth)

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

fail() {
    echo "dev: $*" >&2
    exit 1
}

# Runs a command and shows its output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { echo "$output" >&2; return 1; }
}

need_packages() {
    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release ||
        fail "this is not Debian 12; the Debian 12 packages needed are: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    quietly "${sudo[@]}" apt-get update || fail "could not update the package lists"
    quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "could not install ${missing[*]}"
}

display_pid=
wine_started=

stop_processes() {
    if [[ $wine_started ]]; then
        "$WINESERVER" --kill 2>/dev/null || true
        "$WINESERVER" --wait
    fi
    if [[ $display_pid ]]; then
        kill "$display_pid" 2>/dev/null || true
        wait "$display_pid" 2>/dev/null || true
    fi
}
trap stop_processes EXIT
trap 'exit 130' INT TERM

start_virtual_display() {
    local number
    # The screen is so large that its pointer, in the middle, touches no sheet even at 192 dpi.
    # Xvfb picks a free display and writes its number once it is ready.
    exec {announcement}< <(exec Xvfb -displayfd 1 -screen 0 2560x2048x24 -nolisten tcp -noreset 2>/dev/null)
    display_pid=$!
    read -r -t 60 -u "$announcement" number || fail "could not start a virtual display"
    export DISPLAY=:$number
}

# start_wine NAME: starts Wine in build/wine-NAME, which is made on first use.
start_wine() {
    export WINEPREFIX=$PWD/build/wine-$1 WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
    # One command at a time, since each stops the prefix's Wine when it ends.
    exec {prefix_lock}>"$WINEPREFIX.lock"
    flock --nonblock "$prefix_lock" || { echo "Waiting for another ./dev to finish"; flock "$prefix_lock"; }
    wine_started=yes
    [[ -f $WINEPREFIX/.complete && $(<"$WINEPREFIX/.complete") == "$(prefix_recipe)" ]] || make_prefix
    "$WINESERVER" --persistent
    # Started here, Wine's services do not hold on to the output pipes of whichever program comes first. Its desktop
    # is one of them, but stays only while some program has a window.
    if [[ $display_pid ]]; then "$WINE" winver &>/dev/null & fi
    "$WINE" wineboot &>/dev/null || fail "could not start Wine"
    # The virtual display has no window manager, for which Wine would wait two seconds at each window it closes.
    local managed=Y
    [[ -z $display_pid ]] || managed=N
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed /f &>/dev/null || fail "could not set Wine up"
}

# A prefix that was made in another way is made anew.
prefix_recipe() {
    declare -f make_prefix install_tahoma claim_windows_10 | cksum
}

make_prefix() {
    echo "Making the Wine prefix ${WINEPREFIX#"$PWD"/}"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot --init &>/dev/null || fail "could not make the Wine prefix"
    claim_windows_10 &>/dev/null || fail "could not set Wine's Windows version"
    "$WINESERVER" --wait
    install_tahoma
    # Wine links "Documents" and its like to the home folder; nothing is to be written there.
    local link
    while read -r link; do
        rm "$link" && mkdir "$link"
    done < <(find "$WINEPREFIX/drive_c/users" -type l)
    prefix_recipe >"$WINEPREFIX/.complete"
}

# Wine's system files are those of Windows 10, but its registry says 7, and names neither edition nor release.
claim_windows_10() {
    local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
    "$WINE" winecfg -v win10 &&
        "$WINE" reg add "$key" /v ProductName /d 'Windows 10 Pro' /f &&
        "$WINE" reg add "$key" /v ReleaseId /d 1903 /f
}

# With Tahoma, dialog units are 6 x 13 pixels as on Windows.
install_tahoma() {
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    cp /usr/share/wine/fonts/tahoma*.ttf "$fonts/"
    # Wine draws small sizes from the font's bitmaps but measures its outlines, which FreeType widens by a tenth when
    # it hints them itself. It leaves them alone once maxSizeOfInstructions, at 26 in the table "maxp", is not zero.
    printf '\0\1' | dd of="$fonts/tahoma.ttf" bs=1 seek=$(($(font_table "$fonts/tahoma.ttf" maxp) + 26)) \
        conv=notrunc status=none
    # The looks test measures with the font as it comes too, under a family name of its own. Outside the fonts folder
    # it is installed for nobody else.
    cp /usr/share/wine/fonts/tahoma.ttf "$WINEPREFIX/drive_c/windows/tahoma-hinted.ttf"
    rename_font "$WINEPREFIX/drive_c/windows/tahoma-hinted.ttf" Tahoma Hinted
}

# font_table FILE TAG [FIELD]: the offset of a table of a TrueType file, or with FIELD 12 its length.
font_table() {
    local entry
    entry=$(LC_ALL=C grep --text --byte-offset --only-matching --max-count=1 "$2" "$1")
    od -An -tu4 --endian=big -j $((${entry%%:*} + ${3:-8})) -N4 "$1" | tr -d ' '
}

# rename_font FILE OLD NEW: writes NEW over each OLD, of the same length, in the table of names of a TrueType file.
rename_font() {
    local file=$1 start length encoding pattern match
    start=$(font_table "$file" name)
    length=$(font_table "$file" name 12)
    # Names are stored in single bytes for some systems and in UTF-16 for others.
    for encoding in ASCII UTF-16BE; do
        pattern=$(printf '%s' "$2" | iconv -t $encoding | od -An -v -tx1 | tr -d ' \n' | sed 's/../\\x&/g')
        while IFS=: read -r match _; do
            ((match >= start && match < start + length)) || continue
            printf '%s' "$3" | iconv -t $encoding | dd of="$file" bs=1 seek="$match" conv=notrunc status=none
        done < <(LC_ALL=C grep --text --byte-offset --only-matching --perl-regexp "$pattern" "$file")
    done
}
