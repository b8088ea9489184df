#!/bin/sh
# Every reader of a file given on the command line bounds what it holds: a file without end
# (/dev/zero) given to `app --remote-config`, `app --documents`, `healthkit import` and
# `healthkit import --rr` exits 2 at once, naming the file and the bound it passed, and stores
# nothing.
# Arguments: the program.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
check() { # expected message, then the arguments
    expected=$1
    shift
    "$program" "$@" > out.txt 2> err.txt
    status=$?
    [ $status -eq 2 ] || fail "$*: status $status: $(head -c 300 err.txt)"
    grep -qF "$expected" err.txt || fail "$*: $(head -c 300 err.txt)"
}
check "vitalune app: --remote-config /dev/zero: is longer than 4194304 bytes, more than a remote configuration holds" \
    app --sandbox box --remote-config /dev/zero --step print
check "vitalune app: --documents: the seed /dev/zero is longer than 67108864 bytes, more than a seed holds" \
    app --sandbox box --documents /dev/zero --step print
check "vitalune healthkit import: /dev/zero is longer than 268435456 bytes, more than a health-data file holds" \
    --sandbox box healthkit import /dev/zero
check "vitalune healthkit import: /dev/zero is longer than 16777216 bytes, more than a file of intervals holds" \
    --sandbox box healthkit import --rr /dev/zero --end 2024-03-14T07:59:00Z
[ -e box.health.json ] && fail "an endless import stored health data"
exit 0
