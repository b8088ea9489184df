#!/bin/sh
# The app's measurement of a recording the finger spoils: a fingertip that shifts three times for
# twenty seconds is refused, the retake screen says why with the same counts as `vitalune measure`
# of that recording, and nothing is stored; a single ten-second shift gives a result whose stored
# record keeps how many intervals were left out, the count `measure --json` gives.
# Arguments: the program, the app scripts.
program="$1"
scripts="$2"
test_name=measurement-refused
. "$(dirname "$0")/../seed-measurements.sh"

stored() { sqlite3 "$1/Documents/HRVHealthVariability.sqlite" 'select count(*) from HealthVariabilityDB' 2>/dev/null || echo 0; }

"$program" generate-recording shifted.mkv --seconds 125 --size 48x36 --motion-burst 20:40 \
    --motion-burst 50:70 --motion-burst 80:100 > /dev/null 2>&1 || fail "generate-recording"
"$program" measure shifted.mkv --no-save > /dev/null 2> measure.txt && fail "measure gave a result"
cli=$(sed -n 's/.*: \([0-9]*\) of \([0-9]*\) intervals were spoiled$/\1 of \2/p' measure.txt)
test -n "$cli" || fail "measure did not refuse the shifts: $(tail -n 1 measure.txt)"
"$program" app --sandbox refused --camera shifted.mkv --script "$scripts/retake.steps" > retake.txt 2> err.txt ||
    fail "app: $(cat err.txt)"
grep -q '^top: MeasureRetakeViewController' retake.txt || fail "no retake screen: $(grep '^top: ' retake.txt)"
grep -q "^UILabel \"Your finger moved or your pulse was lost for too long: $cli beat intervals were spoiled. Keep your fingertip still on the lens and try again.\" (39, " retake.txt ||
    fail "the retake screen does not say why with $cli: $(grep '^UILabel' retake.txt | tail -n 3)"
grep -q '^UILabel "Measurement cancelled" (39, ' retake.txt || fail "the retake screen's title"
test -s retake.png || fail "no retake.png"
test "$(stored refused)" = 0 || fail "a refused measurement was stored: $(stored refused)"

"$program" generate-recording shift.mkv --seconds 120 --size 48x36 --motion-burst 30:40 > /dev/null 2>&1 ||
    fail "generate-recording"
"$program" measure shift.mkv --no-save --json > measure.json 2> /dev/null || fail "measure refused one shift"
counts=$(jq -r '"\(.intervals.collected)|\(.intervals.leftOut)"' measure.json)
case "$counts" in 0\|* | *\|0 | *null*) fail "measure's count: $counts" ;; esac
"$program" app --sandbox kept --camera shift.mkv --script "$scripts/result.steps" > result.txt 2> err.txt ||
    fail "app: $(cat err.txt)"
grep -q '^top: HRVResultViewController' result.txt || fail "no result screen: $(grep '^top: ' result.txt)"
test "$(stored kept)" = 1 || fail "stored: $(stored kept)"
row=$(sqlite3 kept/Documents/HRVHealthVariability.sqlite 'select intervalsCollected, intervalsLeftOut from HealthVariabilityDB')
test "$row" = "$counts" || fail "the stored record's count $row is not measure's $counts"
"$program" --sandbox kept history --json > history.json || fail "history"
test "$(jq -r '.[0].intervals | "\(.collected)|\(.leftOut)"' history.json)" = "$counts" ||
    fail "history --json: $(cat history.json)"
exit 0
