#!/bin/sh
# The challenge app scripts over a fresh sandbox in Berlin, on remote settings with the challenge
# on and no measurement at launch. Started on Monday 3 March 2025 at 21:30: the start screen's
# texts, one "challenge_started", five stored days of 5, 5, 6, 5 and 5 unchecked tasks, the four
# reminders at 09:00 Tuesday to Friday and the results on Saturday at 09:00; ten minutes later
# the challenge tab shows day 0 with the welcome card and the measurement task, a measurement
# from it ticks that task, and a hand tick is undone through "Uncomplete". Relaunched on
# Saturday at 10:00: the challenge tab opens the finish screen, whose "Finish" clears the start.
program="$1"
scripts="$2"
remote_defaults="$3"
test_name=challenge
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none", "is_challenge_enabled": true/' \
    "$remote_defaults" > remote.json
grep -q '"is_challenge_enabled": true' remote.json || fail "remote settings"
"$program" app --sandbox box --remote-config remote.json --time-zone Europe/Berlin \
    --date 2025-03-03T21:30:00+01:00 --script "$scripts/challenge.steps" > start.txt 2> err.txt ||
    fail "app: $(cat err.txt)"
head -1 start.txt | grep -qx 'top: StartChallengeViewController' || fail "top: $(head -1 start.txt)"
# The title keeps "Self-Care" and "Challenge" together, the subtitle "the" and "fun".
nbsp=$(printf '\302\240')
grep -q "^UILabel \"Join the 5-Day Self-Care${nbsp}Challenge\"" start.txt || fail "no title"
grep -q "^UILabel \"Let’s explore all the easy ways you can take care of your heart health without taking the${nbsp}fun out of life.\"" start.txt ||
    fail "no subtitle"
test -s start.png && test -s chart.png || fail "screenshots"
test "$(grep -c '"name":"challenge_started"' box/Library/Backend/analytics.jsonl)" -eq 1 || fail "started events"
days=$(sed -n '/"challengeDaysStates"/,/}/s/.*"data": *"\([^"]*\)".*/\1/p' box/Library/Preferences/Vitalune.json |
    base64 -d | sed 's/\],\[/\n/g')
counts=$(printf "%s\n" "$days" | while read -r day; do printf "%s\n" "$day" | grep -o '"isChecked":false' | wc -l; done | tr '\n' ' ')
test "$counts" = "5 5 6 5 5 " || fail "unchecked tasks per day: $counts"
printf "%s\n" "$days" | grep -q '"isChecked":true' && fail "a checked task after the start"
center=box/Library/UserNotifications/center.json
for k in 1 2 3 4; do
    grep -Eq "\"identifier\":\"continueChallengeVersion[12]$k\",\"trigger\":\\{\"components\":\\{\"day\":$((3 + k)),\"hour\":9,\"minute\":0\\}" "$center" ||
        fail "reminder $k: $(grep -o '"identifier":"continueChallenge[^}]*}' "$center")"
done
grep -q '"identifier":"seeChallengeResults","trigger":{"components":{"day":8,"hour":9,"minute":0}' "$center" ||
    fail "results notification"
"$program" app --sandbox box --remote-config remote.json --time-zone Europe/Berlin \
    --date 2025-03-03T21:40:00+01:00 --script "$scripts/challenge-tab.steps" > tab.txt 2> err.txt ||
    fail "tab: $(cat err.txt)"
head -1 tab.txt | grep -qx 'top: ChallengeViewController' || fail "tab top: $(head -1 tab.txt)"
grep -q '^UILabel "5 days left"' tab.txt || fail "no days left"
grep -q '^BouncingButton "Okay, I See"' tab.txt || fail "no welcome card"
grep -q '^BouncingButton "Measure"' tab.txt || fail "no measurement task"
test -s day0.png && test -s day0-measured.png || fail "day 0 screenshots"
# The reports in order: day 0, after the measurement, after the hand tick, the question, after
# "Uncomplete".
report() { awk -v n="$1" '/^top: /{k++} k==n' tab.txt; }
report 1 | grep -q '^UILabel "0%"' || fail "day 0 progress: $(report 1 | grep '%"')"
report 2 | head -1 | grep -qx 'top: ChallengeViewController' || fail "after the result: $(report 2 | head -1)"
report 2 | grep -q '^UILabel "20%"' || fail "the measurement ticked nothing: $(report 2 | grep '%"')"
report 2 | grep -q '^UILabel "Watch video about how HRV health tracking works"' || fail "no next task"
report 3 | grep -q '^UILabel "40%"' || fail "the hand tick: $(report 3 | grep '%"')"
report 4 | grep -q '^alert: "Didn’t do this task?" .*\[Uncomplete\] \[Cancel\]' || fail "no question: $(report 4 | head -2)"
report 5 | head -1 | grep -qx 'top: ChallengeViewController' || fail "after Uncomplete: $(report 5 | head -1)"
report 5 | grep -q '^UILabel "20%"' || fail "Uncomplete: $(report 5 | grep '%"')"
grep -q '"name":"challenge_tab_entered"' box/Library/Backend/analytics.jsonl || fail "no tab event"
! grep -qE '^UI(Label|Button) "[a-z]+(_[a-z0-9]+)+"' tab.txt || fail "a key shows"
"$program" app --sandbox box --remote-config remote.json --time-zone Europe/Berlin \
    --date 2025-03-08T10:00:00+01:00 --script "$scripts/challenge-finish.steps" > finish.txt 2> err.txt ||
    fail "relaunch: $(cat err.txt)"
head -1 finish.txt | grep -qx 'top: FinishChallengeViewController' || fail "finish top: $(head -1 finish.txt)"
grep -Eq '^UILabel "(You Did It!|You Can Do Better)"' finish.txt || fail "no verdict"
grep -q '^UILabel "0 of 6 learning tasks completed"' finish.txt || fail "no learning row"
grep -q '"challengeStartDate"' box/Library/Preferences/Vitalune.json && fail "the start date is still stored"
# The one task still ticked: day 0's measurement.
grep -q '"name":"challenge_completed","parameters":{"cards_completed":1}' box/Library/Backend/analytics.jsonl ||
    fail "completed event"
test -s finish.png || fail "finish screenshot"
exit 0
