#!/bin/sh
# The history app script over a fresh sandbox with two measurements, on remote settings that start
# no measurement. The history opens under the measurements' month, upper-cased; the swiped row's
# action sheet asks "measurement_delete_title", and after the deletion one row and one stored
# measurement are left, with one "Measurement_deleted" {"type": "measurement"}. The entry opened
# from the blood-pressure history stores one reading of 118/75 at the calendar's earliest moment
# (1 January of the current year, 00:00; 31 December of the year before is out of its range) with
# one "Stats_BP_added"; the entry closed without saving stores and tracks nothing, and nothing of
# the entry is left on screen. No dump shows a raw text key.
program="$1"
scripts="$2"
remote_defaults="$3"
test_name=history
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none"/' "$remote_defaults" > remote.json
grep -q '"startup_measurement": "none"' remote.json || fail "remote settings"
"$program" --sandbox box measure > /dev/null 2>&1 || fail "first measurement"
"$program" --sandbox box measure > /dev/null 2>&1 || fail "second measurement"
"$program" app --sandbox box --remote-config remote.json --script "$scripts/history.steps" > out.txt 2> err.txt ||
    fail "app: $(cat err.txt)"
# The dumps, one file each, in the order of the script's prints.
awk '/^top: /{n++} {print > ("dump" n ".txt")}' out.txt
test -f dump6.txt || fail "six dumps expected: $(grep -c '^top: ' out.txt)"
month=$(sqlite3 box/Documents/HRVHealthVariability.sqlite \
    "select strftime('%m %Y', max(date) + 978307200, 'unixepoch') from HealthVariabilityDB" 2>/dev/null)
test -n "$month" || fail "no stored measurements"
set -- January February March April May June July August September October November December
shift $((${month%% *} - 1))
header=$(echo "$1 ${month#* }" | tr 'a-z' 'A-Z')
grep -q "^UILabel \"$header\"" dump1.txt || fail "no header \"$header\": $(grep -c history.row dump1.txt) rows"
test "$(grep -c '#history.row' dump1.txt)" -eq 2 || fail "two rows expected first"
grep -q '^alert: "Delete this reading?"' dump2.txt || fail "the sheet: $(grep '^alert' dump2.txt)"
test "$(grep -c '#history.row' dump3.txt)" -eq 1 || fail "one row expected after the deletion"
test "$(sqlite3 box/Documents/HRVHealthVariability.sqlite 'select count(*) from HealthVariabilityDB')" -eq 1 ||
    fail "one stored measurement expected after the deletion"
analytics=box/Library/Backend/analytics.jsonl
test "$(grep -c '"Measurement_deleted","parameters":{"type":"measurement"}' "$analytics")" -eq 1 ||
    fail "deleted events: $(grep Measurement_deleted "$analytics")"
grep -q '"No Activities Yet"' dump4.txt || fail "the activity side"
rows=$(sqlite3 box/Documents/BloodPressureMeasurement.sqlite "select systolic || '/' || diastolic || ' ' || cast(date as integer) from BloodPressureDB")
earliest=$(( $(date -u -d "$(date -u +%Y)-01-01" +%s) - 978307200 ))
test "$rows" = "118/75 $earliest" || fail "stored: $rows (expected 118/75 $earliest)"
test "$(grep -c '"Stats_BP_added"' "$analytics")" -eq 1 || fail "added events"
grep -q '^UILabel "118"' dump5.txt || fail "the history after the save"
grep -q '^top: DetailViewViewController' dump6.txt || fail "the entry is still shown: $(head -1 dump6.txt)"
if grep -q 'AddBloodPressure' dump6.txt; then fail "something of the entry is left"; fi
if grep -Eq '"(dashboard|statistics|heart_score|measurement|common_words)_[a-z_]*"' out.txt; then
    fail "a raw key on screen: $(grep -Eo '"(dashboard|statistics|heart_score|measurement|common_words)_[a-z_]*"' out.txt | head -3)"
fi
test -s history.png || fail "screenshot"
exit 0
