#!/bin/sh
# The review-prompt script over a sandbox past the onboarding and the consent, with the seeded
# posts and remote settings that want a store review on the post screen: the explorer of
# "Seeded post 01" asks once on 5 January 2026 ("Review_shown", one store request recorded,
# "5.1.2026" stored); opened again that day it only says so on the console; the next day and,
# with the device's clock set back, the day before ask again. Without "rate_us_config" nothing asks.
program="$1"
scripts="$2"
remote_defaults="$3"
documents="$4"
test_name=review-prompt
. "$(dirname "$0")/../seed-measurements.sh"
python3 - "$remote_defaults" <<'PY' || fail "remote settings"
import json, sys
document = json.load(open(sys.argv[1]))
document["organic"]["startup_measurement"] = "none"
json.dump(document, open("plain.json", "w"))
document["organic"]["rate_us_config"] = {"on_post_screen": True}
json.dump(document, open("asks.json", "w"))
PY
reviews=Library/StoreKit/reviews.jsonl
onboard() {
    "$program" app --date 2026-01-05T09:00:00Z --sandbox "$1" --remote-config "$2" \
        --step 'answer tracking allow' --step 'tap "Continue"' --step 'tap "Continue"' \
        --step 'tap "Continue"' --step 'tap "Accept all"' --step 'tap "Continue"' --step 'wait 1' \
        > /dev/null 2> err.txt || fail "onboarding: $(tail -n 3 err.txt)"
}
# open SANDBOX REMOTE DATE NAME: the script at DATE; its report in NAME.txt, its console in NAME.err.
open_post() {
    "$program" app --date "$3" --sandbox "$1" --remote-config "$2" --documents "$documents" \
        --script "$scripts/review-prompt.steps" > "$4.txt" 2> "$4.err" || fail "$4: $(tail -n 3 "$4.err")"
    head -n 1 "$4.txt" | grep -q '^top: PostExplorerViewController$' || fail "$4: $(head -n 1 "$4.txt")"
    grep -q '^UILabel "Seeded post 01" (10, ' "$4.txt" || fail "$4: not the explorer of post 01"
}
# expect NAME SHOWN ALREADY RECORDS DAY: the console's counts of "Review_shown" and of the
# already-asked line, the store's record count and the stored day after the opening NAME.
expect() {
    shown=$(grep -c 'TRACK EVENT\]: Review_shown' "$1.err")
    already=$(grep -c '^RateUs reviewAlert already requested today$' "$1.err")
    records=$(wc -l < box/$reviews)
    day=$(grep -A 1 '"requestedDate"' box/Library/Preferences/Vitalune.json | sed -n 's/.*"string": "\(.*\)".*/\1/p')
    test "$shown $already $records $day" = "$2 $3 $4 $5" ||
        fail "$1: shown $shown, already $already, records $records, day $day; expected $2 $3 $4 $5"
}
# The day of a store record, in UTC, from its seconds since 2001.
record_day() {
    seconds=$(sed -n "$1p" box/$reviews | sed 's/.*"date": *\([0-9]*\).*/\1/')
    date -u -d "@$((seconds + 978307200))" +%Y-%m-%d
}

onboard box asks.json
open_post box asks.json 2026-01-05T12:00:00Z first
expect first 1 0 1 5.1.2026
test "$(record_day 1)" = 2026-01-05 || fail "the record's day: $(record_day 1)"
test "$(grep -c '"Review_shown"' box/Library/Backend/analytics.jsonl)" -eq 1 || fail "Review_shown tracked"
open_post box asks.json 2026-01-05T12:30:00Z again
expect again 0 1 1 5.1.2026
open_post box asks.json 2026-01-06T12:00:00Z next-day
expect next-day 1 0 2 6.1.2026
test "$(record_day 2)" = 2026-01-06 || fail "the second record's day: $(record_day 2)"
# The sandbox keeps its clock from going back; a person who sets the phone's date back does not.
rm box/Library/System/clock.json || fail "the sandbox's clock"
open_post box asks.json 2026-01-04T12:00:00Z day-before
expect day-before 1 0 3 4.1.2026
test "$(record_day 3)" = 2026-01-04 || fail "the third record's day: $(record_day 3)"
test -s post.png || fail "no post.png"

onboard plain plain.json
open_post plain plain.json 2026-01-05T12:00:00Z plain
grep -q 'Review_shown\|RateUs reviewAlert' plain.err && fail "asked without rate_us_config"
test -e plain/$reviews && fail "a store request without rate_us_config"
grep -q '"requestedDate"' plain/Library/Preferences/Vitalune.json && fail "a day stored without rate_us_config"
exit 0
