#!/bin/sh
# Every command the README shows (its lines starting with "$ ", a trailing "\" joining the next)
# runs as written from a copy of the checkout's layout, with `vitalune` the program under test and
# the README's /tmp/ folders inside a scratch folder: each exits 0, or the status its "# exits N"
# says, and every line shown under it (but "...") is a line of what it printed. Every command
# runs, and every failure is listed.
# Arguments: the program, the checkout.
set -u
program=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/tmp" "$work/run"
ln -s "$program" "$work/bin/vitalune"
ln -s "$source/Tools" "$source/tests" "$source/Vitalune" "$work/run/"
export PATH="$work/bin:$PATH" XDG_DATA_HOME="$work/data"
cd "$work/run" || exit 1

# The commands, one a record: the command, then the lines shown under it, then a blank line.
awk '
    function flush() { if (command != "") { print command; printf "%s", shown; print "" } command = ""; shown = "" }
    /^    \$ / { flush(); line = substr($0, 7); while (line ~ /\\$/) { sub(/\\$/, "", line); getline more; sub(/^ +/, "", more); line = line more } command = line; next }
    /^    / && command != "" { shown = shown substr($0, 5) "\n"; next }
    { flush() }
    END { flush() }
' "$source/README.md" > recipes.txt
test -s recipes.txt || { echo "FAIL: no commands in the README"; exit 1; }

failures=0 count=0 n=0
while IFS= read -r command; do
    n=$((n + 1))
    shown=""
    while IFS= read -r line && [ -n "$line" ]; do shown="$shown$line
"; done
    count=$((count + 1))
    status=0
    case "$command" in *"# exits "[0-9]*) status=${command##*# exits } ;; esac
    run=$(printf '%s' "$command" | sed "s|/tmp/|$work/tmp/|g")
    sh -c "$run" > "out$n.txt" 2> "err$n.txt" < /dev/null
    got=$?
    if [ "$got" -ne "$status" ]; then
        echo "FAIL ($command): exit $got, not $status: $(tail -n 3 "err$n.txt")"; failures=$((failures + 1))
        continue
    fi
    printf '%s' "$shown" | grep -vx '\.\.\.' | while IFS= read -r expected; do
        grep -qxF -- "$expected" "out$n.txt" "err$n.txt" 2>/dev/null ||
            echo "FAIL ($command): \"$expected\" not printed"
    done | grep . && failures=$((failures + 1))
done < recipes.txt

echo "$count commands run"
test "$failures" -eq 0 || { echo "$failures failed"; exit 1; }
