#!/bin/sh
# The app's measurement that cannot come to a result says why within a minute, on the retake
# screen, and stores nothing: a pulse of 35 bpm, slower than the slowest measured (the command
# line names the same rate), and a recording that ends after 15 s.
# Arguments: the program, the app scripts.
program="$1"
scripts="$2"
test_name=measurement-stalled
. "$(dirname "$0")/../seed-measurements.sh"

stored() { sqlite3 "$1/Documents/HRVHealthVariability.sqlite" 'select count(*) from HealthVariabilityDB' 2>/dev/null || echo 0; }

"$program" generate-recording slow.mkv --bpm 35 --seconds 150 --size 48x36 > /dev/null 2>&1 ||
    fail "generate-recording"
"$program" measure slow.mkv --no-save > /dev/null 2> measure.txt && fail "measure gave a result"
grep -q 'the pulse, about 35 bpm, is slower than 40 beats a minute' measure.txt ||
    fail "measure: $(tail -n 1 measure.txt)"
"$program" generate-recording short.mkv --seconds 15 --size 48x36 > /dev/null 2>&1 ||
    fail "generate-recording"
for case in "slow|Your pulse (about 35 bpm) is slower than 40 beats a minute, the slowest this measures. The camera cannot take a measurement of it." \
            "short|The camera stopped sending pictures before the measurement was done. Try again."; do
    name=${case%%|*}
    text=${case#*|}
    "$program" app --sandbox "$name" --camera "$name.mkv" --script "$scripts/stalled.steps" > "$name.txt" 2> err.txt ||
        fail "app: $(cat err.txt)"
    grep -q '^top: MeasureRetakeViewController' "$name.txt" ||
        fail "$name: no retake screen: $(grep '^top: ' "$name.txt")"
    grep -qF "UILabel \"$text\" (39, " "$name.txt" ||
        fail "$name: the retake screen does not say why: $(grep '^UILabel' "$name.txt" | sed -n 2,4p)"
    test "$(stored "$name")" = 0 || fail "$name: stored $(stored "$name")"
done
exit 0
