#!/bin/sh
# The swipe app script over a fresh sandbox with two measurements, on remote settings that start
# no measurement. The first flick fills the row with its action and asks at once; "Cancel" closes
# the row (no action button left) and keeps both measurements and both rows; the second flick's
# "Delete" leaves one row and one stored measurement, with one "Measurement_deleted".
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
test -f dump3.txt || fail "three dumps expected: $(grep -c '^top: ' out.txt)"
stored() { sqlite3 box/Documents/HRVHealthVariability.sqlite 'select count(*) from HealthVariabilityDB'; }
grep -q '^alert: "Delete this reading?"' dump1.txt || fail "the sheet: $(grep '^alert' dump1.txt)"
grep -q '^SwipeActionButton #swipe.delete' dump1.txt || fail "no action button under the sheet"
if grep -q '#swipe.delete' dump2.txt; then fail "cancel left the row open"; fi
test "$(grep -c '#history.row' dump2.txt)" -eq 2 || fail "two rows expected after cancel"
test "$(grep -c '#history.row' dump3.txt)" -eq 1 || fail "one row expected after the deletion"
test "$(stored)" -eq 1 || fail "one stored measurement expected after the deletion, not $(stored)"
test "$(grep -c '"Measurement_deleted","parameters":{"type":"measurement"}' box/Library/Backend/analytics.jsonl)" -eq 1 ||
    fail "deleted events: $(grep Measurement_deleted box/Library/Backend/analytics.jsonl)"
test -s open.png || fail "screenshot"
exit 0
