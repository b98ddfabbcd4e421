#!/usr/bin/env bash
# Runs a test program under Wine for CTest. Under heavy load, Wine now and then gives up on starting a program before
# any of it has run, silently and with a failure. The test program prints at once, so a failure without a word from it
# is such a start, and the program is started once more. Anything else is passed on as it came.
stdout=$(mktemp) stderr=$(mktemp) || exit 1
trap 'rm -f "$stdout" "$stderr"' EXIT
for attempt in 1 2; do
    /usr/lib/wine/wine64 "$@" >"$stdout" 2>"$stderr"
    status=$?
    ((status != 0)) && [[ ! -s $stdout && ! -s $stderr ]] || break
    echo "wine_test.sh: Wine ended the program with status $status before it printed anything (try $attempt)" >&2
done
cat "$stdout"
cat "$stderr" >&2
exit "$status"
