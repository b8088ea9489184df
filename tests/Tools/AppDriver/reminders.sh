#!/bin/sh
# The reminder editor reached from the dashboard's settings: the two planned times, turned off
# (nothing pending, the record kept off with both times), still off after a relaunch, and an added
# 20:05 that turns them on again with all three pending in the order stored. Then the settings'
# FAQ row opens the FAQ page, whose cross returns to the settings. No text reads as a key.
program="$1"
scripts="$2"
remote_defaults="$3"
test_name=reminders
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none"/' "$remote_defaults" > remote.json
grep -q '"startup_measurement": "none"' remote.json || fail "remote settings"
pending() {
    grep -o '"identifier":"measurementReminder[0-9]*' box/Library/UserNotifications/center.json |
        sed 's/.*"measurementReminder//' | tr '\n' ' '
}
stored() {
    sed -n '/"reminderInfo"/,/}/p' box/Library/Preferences/Vitalune.json |
        sed -n 's/.*"data": "\([^"]*\)".*/\1/p' | base64 -d
}
"$program" app --date 2025-01-01T00:00:00Z --sandbox box --remote-config remote.json \
    --script "$scripts/reminders.steps" > out.txt 2> err.txt || fail "app: $(cat err.txt)"
head -n 1 out.txt | grep -qx 'top: ReminderViewController' || fail "top: $(head -n 1 out.txt)"
grep -q '^UILabel "8:00 AM"' out.txt && grep -q '^UILabel "2:00 PM"' out.txt || fail "the two times"
if grep -qE '^UI(Label|Button) "[a-z]+(_[a-z0-9]+)+"' out.txt; then fail "a raw key shows"; fi
test -s reminders.png && test -s off.png || fail "screenshots"
test -z "$(pending)" || fail "pending while off: $(pending)"
test "$(stored)" = '{"isTurnedOn":false,"ids":["measurementReminder0800","measurementReminder1400"]}' ||
    fail "stored while off: $(stored)"
"$program" app --sandbox box --remote-config remote.json --step 'tap #dashboard.settings' \
    --step 'tap "Reminders"' --step print > again.txt 2> err.txt || fail "relaunch: $(cat err.txt)"
test -z "$(pending)" || fail "pending after the relaunch: $(pending)"
"$program" app --sandbox box --remote-config remote.json \
    --script "$scripts/reminders-add.steps" > add.txt 2> err.txt || fail "add: $(cat err.txt)"
awk '/^top: /{n++} {print > ("add" n ".txt")}' add.txt
grep -q '^UILabel "8:05 PM"' add1.txt || fail "the added time"
test "$(pending)" = "0800 1400 2005 " || fail "pending after the add: $(pending)"
test "$(stored)" = '{"isTurnedOn":true,"ids":["measurementReminder0800","measurementReminder1400","measurementReminder2005"]}' ||
    fail "stored after the add: $(stored)"
grep '^top: ' add.txt | uniq | tr '\n' ' ' | grep -q 'top: ReminderViewController top: FaqViewController top: SettingsViewController' ||
    fail "the FAQ page: $(grep '^top: ' add.txt | tr '\n' ' ')"
