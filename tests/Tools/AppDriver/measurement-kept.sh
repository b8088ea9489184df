#!/bin/sh
# A finished measurement is stored the moment its analysis succeeds. The result script cut right
# after its measurement (the app ended on the health-data offer) leaves it stored: `vitalune
# history` lists it once, with one "HRV_new_result_saved", and a relaunch shows it on the
# dashboard. The same script carried on to the result screen stores it once too.
# Arguments: the program, the app scripts, the remote defaults.
program="$1"
scripts="$2"
remote_defaults="$3"
test_name=measurement-kept
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none"/' "$remote_defaults" > quiet.json
grep -q '"startup_measurement": "none"' quiet.json || fail "remote settings"

stored() { sqlite3 "$1/Documents/HRVHealthVariability.sqlite" 'select count(*) from HealthVariabilityDB' 2>/dev/null; }
saved_events() { grep -c '"HRV_new_result_saved"' "$1/Library/Backend/analytics.jsonl"; }
# The rows of `vitalune history` that hold a heart rate.
history_rows() { "$program" --sandbox "$1" history 2>/dev/null | grep -Ec ' [0-9]+ bpm '; }

sed '/^wait 150$/q' "$scripts/result.steps" > offer.steps
echo print >> offer.steps
"$program" app --sandbox cut --script offer.steps > offer.txt 2> err.txt || fail "app: $(cat err.txt)"
grep -q '^UILabel "How to connect"' offer.txt || fail "the script did not end on the health-data offer"
test "$(stored cut)" = 1 || fail "stored after the app ended on the offer: $(stored cut)"
"$program" --sandbox cut history > history.txt 2>&1 || fail "history: $(cat history.txt)"
if grep -q 'No measurements are stored' history.txt; then fail "history: $(cat history.txt)"; fi
test "$(history_rows cut)" = 1 || fail "history rows: $(cat history.txt)"
test "$(saved_events cut)" = 1 || fail "saved events: $(saved_events cut)"

"$program" app --sandbox cut --remote-config quiet.json --step 'wait 2' --step print > relaunch.txt 2> err.txt ||
    fail "relaunch: $(cat err.txt)"
grep -q '^top: DashboardViewController' relaunch.txt || fail "relaunch: $(grep '^top: ' relaunch.txt)"
grep -q '^UILabel "LAST MEASUREMENT"' relaunch.txt || fail "the dashboard shows no measurement"
test "$(stored cut)" = 1 || fail "stored after the relaunch: $(stored cut)"

"$program" app --sandbox whole --script "$scripts/result.steps" > whole.txt 2> err.txt || fail "app: $(cat err.txt)"
grep -q '^top: HRVResultViewController' whole.txt || fail "no result screen: $(grep '^top: ' whole.txt)"
test "$(stored whole)" = 1 || fail "stored after the result screen: $(stored whole)"
test "$(history_rows whole)" = 1 || fail "history rows after the result screen"
test "$(saved_events whole)" = 1 || fail "saved events after the result screen: $(saved_events whole)"
exit 0
