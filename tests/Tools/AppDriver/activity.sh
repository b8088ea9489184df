#!/bin/sh
# The activity app script over a fresh sandbox holding a watch night and a watch run, on remote
# settings that start no measurement: the workout screen shows its zones and details with the
# run's energy and distance, the sleep screen its figures, stages and ratings; both screens are
# written to PNGs and gone again after their close buttons, the status bar back to dark.
program="$1"
scripts="$2"
remote_defaults="$3"
test_name=activity
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none"/' "$remote_defaults" > remote.json
grep -q '"startup_measurement": "none"' remote.json || fail "remote settings"
watch='"source": { "name": "Watch", "bundleIdentifier": "com.apple.health.1", "productType": "Watch6,1" }'
cat > activity.json <<JSON
{ "samples": [
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 0, "start": "2026-12-30T22:00:00Z", "end": "2026-12-31T06:00:00Z", $watch },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 3, "start": "2026-12-30T22:10:00Z", "end": "2026-12-31T01:00:00Z", $watch },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 4, "start": "2026-12-31T01:00:00Z", "end": "2026-12-31T02:30:00Z", $watch },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 5, "start": "2026-12-31T02:30:00Z", "end": "2026-12-31T04:00:00Z", $watch },
  { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 3, "start": "2026-12-31T04:00:00Z", "end": "2026-12-31T05:50:00Z", $watch },
  { "type": "HKWorkoutTypeIdentifier", "activityType": 37, "start": "2026-12-31T09:00:00Z", "end": "2026-12-31T09:45:00Z",
    "energy": { "value": 360, "unit": "kcal" }, "distance": { "value": 5012.346, "unit": "m" }, $watch } ] }
JSON
"$program" --sandbox fresh healthkit import activity.json > /dev/null || fail "import"
"$program" app --date 2026-12-31T12:00:00Z --sandbox fresh --remote-config remote.json \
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
grep -q '^UILabel "Dec 30, [0-9:]* pm — Dec 31, [0-9:]* am"' sleep.txt || fail "the night's dates"
tail -n +2 out.txt | grep '^top: ' | tail -1 | grep -q 'DashboardViewController' || fail "not back on the dashboard"
test -s workout.png && test -s sleep.png || fail "screenshots"
exit 0
