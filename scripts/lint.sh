# The static checks of ./dev: format, layering and clang-tidy.

cpp_sources() {
    find src host tests bench \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort || true
}

check_format() {
    cpp_sources | xargs clang-format-19 --dry-run --Werror || fail "sources are not formatted; run ./dev format"
}

# A folder of src/ includes only itself, resources/ and the layers beneath it.
check_layering() {
    local level folder beneath=resources broken=
    for level in platform support records imaging model pagekit 'jobpages fontpages printerpages' core; do
        for folder in $level; do
            if grep -rsn '^#include "' "src/$folder" | grep -vE "#include \"($beneath|$folder)/"; then broken=yes; fi
        done
        beneath+="|${level// /|}"
    done
    [[ -z $broken ]] || fail "the includes above run against the layering"
}

# Looks only at sources that were compiled again since they last passed.
check_tidy() {
    local source object
    for source in $(cpp_sources | grep -E '^(src|host|bench)/.*\.cpp$'); do
        object=$(find build/checked -path "*.dir/*${source#*/}.obj" -print -quit)
        [[ $object.tidy -nt $object && $object.tidy -nt .clang-tidy ]] || echo "$source" "$object.tidy"
    done | xargs -r -n 2 -P "$(nproc)" sh -c \
        'if report=$(clang-tidy-19 -p build/checked --quiet "$0" 2>&1); then touch "$1"; else echo "$report"; exit 1; fi' ||
        fail "clang-tidy found problems"
}
