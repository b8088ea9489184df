#!/bin/sh
# The blood-pressure app script over a fresh sandbox with two stored measurements, on remote
# settings that start no measurement. Up to its first "print" (the entry saved): one reading of
# 150/82 stored under an upper-case UUID, one "Stats_BP_added", no raw text key on screen. The
# whole script: the dashboard card reads "Hypertension", the swiped row's deletion is confirmed
# ("Measurement_deleted", the store empty again), and "Weeks" on the trends page is tracked.
program="$1"
scripts="$2"
remote_defaults="$3"
test_name=blood-pressure
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none"/' "$remote_defaults" > remote.json
grep -q '"startup_measurement": "none"' remote.json || fail "remote settings"
"$program" --sandbox seed measure > /dev/null 2>&1 || fail "first measurement"
"$program" --sandbox seed measure > /dev/null 2>&1 || fail "second measurement"
cp -r seed saved && cp -r seed whole
sed '/^print$/q' "$scripts/blood-pressure.steps" > saved.steps
"$program" app --sandbox saved --remote-config remote.json --script saved.steps > saved.txt 2> err.txt ||
    fail "app up to the save: $(cat err.txt)"
store=saved/Documents/BloodPressureMeasurement.sqlite
rows=$(sqlite3 "$store" "select id || ' ' || systolic || '/' || diastolic from BloodPressureDB")
echo "$rows" | grep -Eq '^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12} 150/82$' ||
    fail "stored: $rows"
test "$(echo "$rows" | wc -l)" -eq 1 || fail "more than one reading: $rows"
test "$(grep -c '"Stats_BP_added"' saved/Library/Backend/analytics.jsonl)" -eq 1 || fail "added events"
grep -q '^UILabel "150"' saved.txt && grep -q '^UILabel "Hypertension"' saved.txt ||
    fail "the history after the save: $(cat saved.txt)"
"$program" app --sandbox whole --remote-config remote.json --script "$scripts/blood-pressure.steps" > whole.txt 2> err.txt ||
    fail "app: $(cat err.txt)"
if grep -Eq '"(dashboard|statistics|heart_score|measurement|common_words)_[a-z_]*"' saved.txt whole.txt; then
    fail "a raw key on screen: $(grep -Eo '"(dashboard|statistics|heart_score|measurement|common_words)_[a-z_]*"' saved.txt whole.txt | head -3)"
fi
analytics=whole/Library/Backend/analytics.jsonl
test "$(grep -c '"Measurement_deleted","parameters":{"type":"blood_pressure"}' "$analytics")" -eq 1 ||
    fail "deleted events: $(grep Measurement_deleted "$analytics")"
grep -q '"Trend_switcher_tapped","parameters":{"period":"weeks"}' "$analytics" || fail "no weeks event"
test "$(sqlite3 whole/Documents/BloodPressureMeasurement.sqlite 'select count(*) from BloodPressureDB')" -eq 0 ||
    fail "the deleted reading is still stored"
test -s bp.png && test -s bp-entry.png && test -s trends.png || fail "screenshots"
exit 0
