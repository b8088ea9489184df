#!/bin/sh
# A doubtful measurement (every one is, with the accuracy limit at 0) waits for the person. Measured
# from the measure tab, the profile questions answered, the result screen shows the retake banner:
# "Retake" leaves nothing stored (`vitalune history` lists none, no "HRV_new_result_saved"), and
# so does the app ending on the banner; "Continue" stores it once.
# Arguments: the program, the app scripts.
program="$1"
scripts="$2"
test_name=measurement-retaken
. "$(dirname "$0")/../seed-measurements.sh"
echo '{"startup_measurement":"none","hrv_max_frequency_absolute_total":0}' > doubtful.json

stored() { sqlite3 "$1/Documents/HRVHealthVariability.sqlite" 'select count(*) from HealthVariabilityDB' 2>/dev/null; }
saved_events() { grep -c '"HRV_new_result_saved"' "$1/Library/Backend/analytics.jsonl"; }
# The rows of `vitalune history` that hold a heart rate.
history_rows() { "$program" --sandbox "$1" history 2>/dev/null | grep -Ec ' [0-9]+ bpm '; }

# The comparison script's measurement from the measure tab, up to the result screen.
sed -n '/^answer tracking allow$/,/^type 25$/p' "$scripts/comparison.steps" > banner.steps
printf 'tap "Done"\ntap #profile.male\ntap "Next"\nwait 3\nprint\n' >> banner.steps
grep -q '^tap #tab.measure$' banner.steps || fail "the comparison script no longer measures from the tab"

for ending in retake end continue; do
    cp banner.steps "$ending.steps"
    case $ending in
    retake) printf 'tap "Retake"\nwait 3\nprint\n' >> retake.steps ;;
    continue) printf 'tap "Continue"\nwait 1\nprint\n' >> continue.steps ;;
    esac
    "$program" app --sandbox "$ending" --remote-config doubtful.json --script "$ending.steps" \
        > "$ending.txt" 2> err.txt || fail "$ending: app: $(cat err.txt)"
    grep -q '^UILabel "This measurement may be inaccurate"' "$ending.txt" ||
        fail "$ending: no retake banner on the result screen"
done
grep -q '^top: MeasureViewController' retake.txt || fail "retake: $(grep '^top: ' retake.txt | tail -1)"
for ending in retake end; do
    test "$(stored $ending)" = 0 || fail "$ending: stored: $(stored $ending)"
    test "$(history_rows $ending)" = 0 || fail "$ending: history lists it"
    test "$(saved_events $ending)" = 0 || fail "$ending: saved events: $(saved_events $ending)"
done
test "$(stored continue)" = 1 || fail "continue: stored: $(stored continue)"
test "$(history_rows continue)" = 1 || fail "continue: history rows: $(history_rows continue)"
test "$(saved_events continue)" = 1 || fail "continue: saved events: $(saved_events continue)"
exit 0
