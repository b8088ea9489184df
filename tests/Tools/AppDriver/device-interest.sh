#!/bin/sh
# The device-interest scripts over fresh sandboxes on the built-in settings with no measurement at
# launch and the device-interest card on. The grid shows the six brands and the two options,
# "Garmin" leads to the thanks, closing it hides the card for good ("isFakedoorHidden" true) with
# one "test_device_screen_open" and one "test_device_selected" {"device": "garmin"}; the
# measuring-device sheet opens after "AH_aw_how_to_connect_tapped". No key shows as itself. A
# second sandbox names another device " Polar H10 ", sent trimmed.
program="$1"
scripts="$2"
remote_defaults="$3"
test_name=device-interest
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none", "test_device_validation": true/' \
    "$remote_defaults" > remote.json
grep -q '"test_device_validation": true' remote.json || fail "remote settings"
"$program" app --date 2025-01-01T00:00:00Z --sandbox box --remote-config remote.json \
    --script "$scripts/device-interest.steps" > run.txt 2> err.txt || fail "app: $(cat err.txt)"
test -s devices.png && test -s sheet.png || fail "screenshots"
# The four dumps: the grid, the thanks, the dashboard again, the sheet.
awk '/^top: /{n++} {print > ("dump" n ".txt")}' run.txt
head -1 dump1.txt | grep -qx 'top: FakedoorStartViewController' || fail "grid: $(head -1 dump1.txt)"
for label in "Choose My Device" Apple Garmin Oura Whoop Amazfit Fitbit "Another device" "I don't have a device"; do
    grep -q "^UILabel \"$label\"" dump1.txt || fail "grid without $label"
done
head -1 dump2.txt | grep -qx 'top: FakedoorThanksViewController' || fail "thanks: $(head -1 dump2.txt)"
grep -q '^UILabel "Thank you!"' dump2.txt || fail "no thanks"
head -1 dump3.txt | grep -qx 'top: DashboardViewController' || fail "back: $(head -1 dump3.txt)"
grep -q 'Which wearable device do you use?' dump3.txt && fail "the card is still shown"
head -1 dump4.txt | grep -qx 'top: MesuringDeviceInfoViewController' || fail "sheet: $(head -1 dump4.txt)"
for label in "Measuring with a device" "How to connect a device"; do
    grep -q "^UILabel \"$label\" (20," dump4.txt || fail "sheet without $label"
done
grep -q '^BounceBottomButton #measuringDevice.connect "Connect"' dump4.txt || fail "no connect button"
grep -qE '^UI[A-Za-z]+ (#[^ ]+ )?"[a-z]+(_[a-z0-9]+)+"' run.txt && fail "a key shows as itself"
events=box/Library/Backend/analytics.jsonl
test "$(grep -c '"name":"test_device_screen_open"' "$events")" -eq 1 || fail "screen-open events"
test "$(grep -c '"name":"test_device_selected"' "$events")" -eq 1 || fail "selected events"
grep -q '"name":"test_device_selected","parameters":{"device":"garmin"}' "$events" || fail "garmin"
grep -o '"name":"[A-Za-z_]*"' "$events" | tail -1 | grep -qx '"name":"AH_aw_how_to_connect_tapped"' ||
    fail "last event: $(grep -o '"name":"[A-Za-z_]*"' "$events" | tail -1)"
grep -A1 '"isFakedoorHidden"' box/Library/Preferences/Vitalune.json | grep -q '"bool": true' ||
    fail "isFakedoorHidden not stored"

"$program" app --date 2025-01-01T00:00:00Z --sandbox other --remote-config remote.json \
    --script "$scripts/device-interest-other.steps" > other.txt 2> err.txt || fail "other: $(cat err.txt)"
test -s device-name.png || fail "device-name screenshot"
head -1 other.txt | grep -qx 'top: FakedoorThanksViewController' || fail "after send: $(head -1 other.txt)"
grep -q '"name":"test_device_selected","parameters":{"device":"Polar H10"}' other/Library/Backend/analytics.jsonl ||
    fail "the typed name: $(grep -o '"name":"test_device_selected"[^}]*}' other/Library/Backend/analytics.jsonl)"
exit 0
