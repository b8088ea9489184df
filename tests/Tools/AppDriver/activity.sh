#!/bin/sh
# The activity app script over a fresh sandbox holding a watch night and a watch run, on remote
# settings that start no measurement: the workout screen shows its zones and details with the
# run's energy and distance, the sleep screen its figures, stages and ratings; both screens are
# written to PNGs and gone again after their close buttons, the status bar back to dark. Over a
# second fresh sandbox with the same data, the activity history reached from the dashboard ("View
# all", then "Activity") lists the run and the night in the first session, with both stored, and
# its workout row opens the workout screen; a relaunch lists them again, and the settings' "Sync
# Apple Health" shows the connection the dashboard has. Over a sandbox whose health store is empty,
# access allowed, the card leaves its connect prompt for its no-data state, which claims no
# connection, and the settings say not connected: with read access hidden, nothing read is no
# connection. A night no watch recorded shows on the card and in the history like a watch night.
program="$1"
scripts="$2"
remote_defaults="$3"
test_name=activity
. "$(dirname "$0")/../seed-measurements.sh"
# The night before today and a run this morning (UTC): a command that imports into a sandbox
# starts its clock at the wall clock's time, which the app's --date cannot take back.
today=$(date -u +%Y-%m-%d)
yesterday=$(date -u -d "$today - 1 day" +%Y-%m-%d)
night=$(date -u -d "$yesterday" '+%b %-d')
morning=$(date -u -d "$today" '+%b %-d')
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none"/' "$remote_defaults" > remote.json
grep -q '"startup_measurement": "none"' remote.json || fail "remote settings"
watch='"source": { "name": "Watch", "bundleIdentifier": "com.apple.health.1", "productType": "Watch6,1" }'
cat > activity.json <<JSON
{ "samples": [
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 0, "start": "${yesterday}T22:00:00Z", "end": "${today}T06:00:00Z", $watch },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 3, "start": "${yesterday}T22:10:00Z", "end": "${today}T01:00:00Z", $watch },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 4, "start": "${today}T01:00:00Z", "end": "${today}T02:30:00Z", $watch },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 5, "start": "${today}T02:30:00Z", "end": "${today}T04:00:00Z", $watch },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 3, "start": "${today}T04:00:00Z", "end": "${today}T05:50:00Z", $watch },
  { "type": "HKWorkoutTypeIdentifier", "activityType": 37, "start": "${today}T09:00:00Z", "end": "${today}T09:45:00Z",
    "energy": { "value": 360, "unit": "kcal" }, "distance": { "value": 5012.346, "unit": "m" }, $watch } ] }
JSON
"$program" --sandbox fresh healthkit import activity.json > /dev/null || fail "import"
"$program" app --date ${today}T12:00:00Z --sandbox fresh --remote-config remote.json \
    --script "$scripts/activity.steps" > out.txt 2> err.txt || fail "app: $(cat err.txt)"
# The three prints: the workout screen, the sleep screen, the dashboard after both closed.
awk '/^top: /{n++} n==1' out.txt > workout.txt
awk '/^top: /{n++} n==2' out.txt > sleep.txt
head -1 workout.txt | grep -q '^top: ActivityWorkoutViewController' || fail "no workout screen"
head -1 sleep.txt | grep -q '^top: ActivitySleepViewController' || fail "no sleep screen"
for text in '"HR ZONES"' '"OTHER DETAILS"' '"360 kcal"' '"5012.35 m"' '"Running"'; do
    grep -qF "UILabel $text" workout.txt || fail "workout screen without $text"
done
for text in '"Hours of Sleep"' '"Restorative Sleep"' '"STAGES"' '"EFFICIENCY"' '"RECOVERY"' '"Sleep"'; do
    grep -qF "UILabel $text" sleep.txt || fail "sleep screen without $text"
done
grep -q "^UILabel \"$night, [0-9:]* PM — $morning, [0-9:]* AM\"" sleep.txt || fail "the night's dates"
tail -n +2 out.txt | grep '^top: ' | tail -1 | grep -q 'DashboardViewController' || fail "not back on the dashboard"
test -s workout.png && test -s sleep.png || fail "screenshots"
"$program" --sandbox listed healthkit import activity.json > /dev/null || fail "second import"
"$program" app --date ${today}T12:00:00Z --sandbox listed --remote-config remote.json \
    --step 'answer tracking allow' --step 'tap "Continue"' --step 'tap "Continue"' --step 'tap "Continue"' \
    --step 'tap "Accept all"' --step 'tap "Continue"' --step 'wait 2' --step 'tap "Connect your device"' \
    --step 'wait 30' --step 'tap "View all"' --step 'wait 2' --step 'tap "Activity"' --step 'wait 2' \
    --step print --step 'tap "Workout"' --step 'wait 2' --step print > list.txt 2> err.txt ||
    fail "list: $(cat err.txt)"
awk '/^top: /{n++} n==1' list.txt > history.txt
for text in '"Workout"' '"Sleep"' '"0:45"' '"7:40"'; do
    grep -qF "UILabel $text" history.txt || fail "the activity history without $text"
done
awk '/^top: /{n++} n==2' list.txt | head -1 | grep -q '^top: ActivityWorkoutViewController' ||
    fail "the workout row opens no workout screen"
test "$(sqlite3 listed/Documents/ActivitySleep.sqlite 'select count(*) from HKSleepDB')" -eq 5 || fail "stored sleep items"
test "$(sqlite3 listed/Documents/ActivityWorkout.sqlite 'select count(*) from HKWorkoutItemDB')" -eq 1 || fail "stored workouts"
"$program" app --date ${today}T13:00:00Z --sandbox listed --remote-config remote.json --step 'wait 2' \
    --step 'tap "View all"' --step 'wait 2' --step 'tap "Activity"' --step 'wait 2' --step print > again.txt 2> err.txt ||
    fail "relaunch: $(cat err.txt)"
grep -qF 'UILabel "Workout"' again.txt && grep -qF 'UILabel "Sleep"' again.txt || fail "the history after a relaunch"
"$program" app --date ${today}T13:00:00Z --sandbox listed --remote-config remote.json --step 'wait 2' \
    --step 'tap #dashboard.settings' --step 'wait 2' --step 'tap "Sync Apple Health"' --step 'wait 2' \
    --step print > health.txt 2> err.txt || fail "settings: $(cat err.txt)"
head -1 health.txt | grep -q '^top: HealthKitTwoScreenViewController' || fail "no health connection screen"
grep -q '^UILabel "CONNECTED"' health.txt || fail "the settings show no connection: $(grep CONNECTED health.txt)"
# A night no watch recorded (an in-bed sample and stages from a sleep app that names no device)
# shows on the dashboard's card and in the activity history, as a watch night does.
cat > app-night.json <<JSON
{ "samples": [
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 0, "start": "${yesterday}T23:00:00Z", "end": "${today}T06:30:00Z" },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 3, "start": "${yesterday}T23:00:00Z", "end": "${today}T01:00:00Z" },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 4, "start": "${today}T01:00:00Z", "end": "${today}T02:30:00Z" },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 5, "start": "${today}T02:30:00Z", "end": "${today}T04:00:00Z" },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 2, "start": "${today}T04:00:00Z", "end": "${today}T04:30:00Z" },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 3, "start": "${today}T04:30:00Z", "end": "${today}T06:30:00Z" } ] }
JSON
"$program" --sandbox app-night healthkit import app-night.json > /dev/null || fail "import of the night without a watch"
"$program" app --date ${today}T12:00:00Z --sandbox app-night --remote-config remote.json \
    --step 'answer tracking allow' --step 'tap "Continue"' --step 'tap "Continue"' --step 'tap "Continue"' \
    --step 'tap "Accept all"' --step 'tap "Continue"' --step 'wait 2' --step 'tap "Connect your device"' \
    --step 'wait 30' --step 'screenshot app-night-card.png' --step print --step 'tap "Sleep"' --step 'wait 2' \
    --step print --step 'tap #sleep.close' --step 'wait 1' --step 'tap "View all"' --step 'wait 2' \
    --step 'tap "Activity"' --step 'wait 2' --step print > app-night.txt 2> err.txt ||
    fail "night without a watch: $(cat err.txt)"
awk '/^top: /{n++} n==1' app-night.txt > app-night-card.txt
# Its sleep is what its stages hold: core 2:00 and 2:00, deep 1:30, REM 1:30, the half hour awake
# and the in-bed time not counted.
grep -qF 'UILabel "Sleep"' app-night-card.txt && grep -qF 'UILabel "6:30 AM"' app-night-card.txt &&
    grep -qF 'UILabel "7:00"' app-night-card.txt ||
    fail "the card without the night no watch recorded: $(grep UILabel app-night-card.txt | head -8)"
# The sleep screen the card opens: 7:00 asleep of the 7:30 in bed.
awk '/^top: /{n++} n==2' app-night.txt > app-night-sleep.txt
head -1 app-night-sleep.txt | grep -q '^top: ActivitySleepViewController' || fail "the card opens no sleep screen"
grep -qF 'UILabel "7:00"' app-night-sleep.txt && grep -qF 'UILabel "7:30"' app-night-sleep.txt ||
    fail "the sleep screen without 7:00 asleep of 7:30 in bed: $(grep UILabel app-night-sleep.txt | head -12)"
awk '/^top: /{n++} n==3' app-night.txt > app-night-history.txt
grep -qF 'UILabel "Sleep"' app-night-history.txt && grep -qF 'UILabel "6:30 AM"' app-night-history.txt &&
    grep -qF 'UILabel "7:00"' app-night-history.txt ||
    fail "the activity history without the night no watch recorded"
test -s app-night-card.png || fail "screenshot of the card"
"$program" app --date ${today}T12:00:00Z --sandbox empty --remote-config remote.json \
    --step 'answer tracking allow' --step 'tap "Continue"' --step 'tap "Continue"' --step 'tap "Continue"' \
    --step 'tap "Accept all"' --step 'tap "Continue"' --step 'wait 2' --step 'tap "Connect your device"' \
    --step 'wait 30' --step print --step 'tap #dashboard.settings' --step 'wait 2' \
    --step 'tap "Sync Apple Health"' --step 'wait 2' --step print > empty.txt 2> err.txt ||
    fail "empty store: $(cat err.txt)"
awk '/^top: /{n++} n==1' empty.txt > empty-card.txt
grep -qF 'UILabel "No data for today"' empty-card.txt || fail "the card without its no-data state"
! grep -qF 'UILabel "Connect your Apple Health"' empty-card.txt || fail "the card still asks to connect"
awk '/^top: /{n++} n==2' empty.txt > empty-health.txt
grep -q '^UILabel "NOT CONNECTED"' empty-health.txt ||
    fail "nothing read, yet the settings show: $(grep CONNECTED empty-health.txt)"
exit 0
