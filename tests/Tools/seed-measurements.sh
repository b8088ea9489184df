# Sourced by the command tests: a temporary working folder, removed on exit, with `fail` naming the
# test, and `seed_measurements PROGRAM RR SANDBOX`, which stores four measurements of the RR series
# ending 200, 150, 100 and 12 hours ago, imported from Health and synced.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "$test_name: $1" >&2; exit 1; }

seed_measurements() {
    # The first sync asks for access; each later one stores what was added since.
    "$1" --sandbox "$3" healthkit sync > /dev/null
    for hours in 200 150 100 12; do
        end=$(date -u -d "-$hours hours" +%Y-%m-%dT%H:%M:%SZ)
        "$1" --sandbox "$3" healthkit import --rr "$2" --end "$end" > /dev/null || fail "import"
        "$1" --sandbox "$3" healthkit sync > /dev/null || fail "sync of the series ending $end"
    done
}
