#!/bin/sh
# The swipe app script over a fresh sandbox with two measurements, on remote settings that start
# no measurement. A short flick on a row's text leaves the row open with its action (the button
# where the content was, the content 74 points to the left); the button asks; "Cancel" brings the
# row back and keeps both measurements and both rows; the screen reader's "Delete" asks the same
# and deletes nothing before the answer; the second time "Delete" leaves one row and one stored measurement, with one
# "Measurement_deleted".
program="$1"
scripts="$2"
remote_defaults="$3"
test_name=swipe
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none"/' "$remote_defaults" > remote.json
grep -q '"startup_measurement": "none"' remote.json || fail "remote settings"
"$program" --sandbox box measure > /dev/null 2>&1 || fail "first measurement"
"$program" --sandbox box measure > /dev/null 2>&1 || fail "second measurement"
"$program" app --sandbox box --remote-config remote.json --script "$scripts/swipe.steps" > out.txt 2> err.txt ||
    fail "app: $(cat err.txt)"
awk '/^top: /{n++} {print > ("dump" n ".txt")}' out.txt
test -f dump6.txt || fail "six dumps expected: $(grep -c '^top: ' out.txt)"
stored() { sqlite3 box/Documents/HRVHealthVariability.sqlite 'select count(*) from HealthVariabilityDB'; }
# The left edges of the rows' contents.
rows_x() { grep '#history.row' "$1" | sed 's/^[^(]*(//; s/,.*//' | sort -n | tr '\n' ' '; }
grep -q '^SwipeActionButton #swipe.delete (301, [0-9.]*, 74, 64) tappable' dump1.txt ||
    fail "the open row's button: $(grep 'swipe.delete' dump1.txt)"
test "$(rows_x dump1.txt)" = "-44 30 " || fail "the rows' contents at $(rows_x dump1.txt), not 30 - 74 and 30"
grep -q '^alert: "Delete this reading?"' dump2.txt || fail "the sheet: $(grep '^alert' dump2.txt)"
test "$(rows_x dump3.txt)" = "30 30 " || fail "the rows at $(rows_x dump3.txt) after cancel"
if grep -q '#swipe.delete' dump3.txt; then fail "cancel left the row open"; fi
grep -q '^alert: "Delete this reading?"' dump4.txt || fail "the screen reader's delete: $(grep '^alert' dump4.txt)"
test "$(grep -c '#history.row' dump4.txt)" -eq 2 || fail "the screen reader's delete removed a row before the answer"
test "$(rows_x dump5.txt)" = "30 30 " || fail "the rows at $(rows_x dump5.txt) after the screen reader's cancel"
test "$(grep -c '#history.row' dump6.txt)" -eq 1 || fail "one row expected after the deletion"
test "$(stored)" -eq 1 || fail "one stored measurement expected after the deletion, not $(stored)"
test "$(grep -c '"Measurement_deleted","parameters":{"type":"measurement"}' box/Library/Backend/analytics.jsonl)" -eq 1 ||
    fail "deleted events: $(grep Measurement_deleted box/Library/Backend/analytics.jsonl)"
test -s open.png || fail "screenshot"
exit 0
