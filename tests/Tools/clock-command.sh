#!/bin/sh
# The data folder's clock. `measure` dates a measurement when it ended by the wall clock, run after
# run, never ahead of it, and so does a scripted app run in the program's own folder, which takes
# no --date; an earlier --date than a sandbox's clock is said not to be taken; in another folder
# that a scripted app run moved ahead it goes on from there without jumping by the recording's
# length; and an app run killed (SIGKILL) after it stored a measurement leaves the folder's clock
# past that measurement, so the next one is dated after it.
program="$1"
scripts="$2"
test_name=clock-command
. "$(dirname "$0")/seed-measurements.sh"
newest() { "$program" --sandbox "$1" history --json | sed -n 's/.*"date": "\([^"]*\)".*/\1/p' | head -1; }
seconds() { date -u -d "$1" +%s; }

for run in 1 2 3; do
    before=$(date -u +%s)
    "$program" --sandbox real measure > /dev/null 2>&1 || fail "measure $run"
    after=$(date -u +%s)
    stored=$(seconds "$(newest real)")
    [ "$stored" -ge "$before" ] && [ "$stored" -le "$after" ] ||
        fail "run $run from $(date -u -d "@$before" +%T) to $(date -u -d "@$after" +%T) is dated $(newest real)"
done

# A script's clock, a minute past a pinned start in 2030; the measurement follows it by seconds.
"$program" app --sandbox ahead --date 2030-01-01T00:00:00Z --step 'wait 60' > /dev/null 2>&1 ||
    fail "scripted run"
"$program" --sandbox ahead measure > /dev/null 2>&1 || fail "measure after the script"
stored=$(seconds "$(newest ahead)")
pinned=$(seconds 2030-01-01T00:01:00Z)
[ "$stored" -ge "$pinned" ] && [ "$stored" -lt $((pinned + 30)) ] ||
    fail "after the script's clock at 00:01:00 the measurement is dated $(newest ahead)"

# An earlier --date than a sandbox's clock is not taken, and the run says so.
"$program" app --sandbox ahead --date 2029-06-01T00:00:00Z --step 'wait 1' > /dev/null 2> earlier.txt ||
    fail "run with an earlier date"
grep -q "^vitalune app: --date 2029-06-01T00:00:00Z was not taken: the sandbox's clock already stood at 2030-01-01T00:0" earlier.txt ||
    fail "an earlier date taken without a word: $(grep 'vitalune app' earlier.txt)"

# The program's own folder (XDG_DATA_HOME) is dated by the wall clock: a scripted app run's
# measurement when it was taken, though the script waits 150 s on the app's clock, and a
# `measure` after it is the newest; a start of the script's own there is refused, naming
# --sandbox, and stores nothing.
export XDG_DATA_HOME="$PWD/data"
before=$(date -u +%s)
"$program" app --script "$scripts/result.steps" > /dev/null 2>&1 || fail "scripted run in the program's own folder"
after=$(date -u +%s)
stored=$(seconds "$(newest "$XDG_DATA_HOME/vitalune")")
[ "$stored" -ge "$before" ] && [ "$stored" -le "$after" ] ||
    fail "a run from $(date -u -d "@$before" +%T) to $(date -u -d "@$after" +%T) dated its measurement $(newest "$XDG_DATA_HOME/vitalune")"
before=$(date -u +%s)
"$program" measure > /dev/null 2>&1 || fail "measure into the program's own folder"
after=$(date -u +%s)
stored=$(seconds "$(newest "$XDG_DATA_HOME/vitalune")")
[ "$stored" -ge "$before" ] && [ "$stored" -le "$after" ] ||
    fail "the program's own folder dated a measurement $(newest "$XDG_DATA_HOME/vitalune")"
"$program" app --date 2030-01-01T08:00:00Z --script "$scripts/result.steps" > /dev/null 2> refused.txt
[ $? -eq 2 ] || fail "a pinned date taken in the program's own folder"
grep -q "^vitalune app: --date is not taken in the program's own data folder .*--sandbox DIR" refused.txt ||
    fail "the refusal does not name --sandbox: $(cat refused.txt)"
[ "$("$program" history --json | grep -c '"id"')" -eq 2 ] || fail "the refused run stored something"

# Killed while filming the result screen, after the measurement was stored.
"$program" app --sandbox killed --date 2030-06-01T00:00:00Z --script "$scripts/result.steps" \
    --step 'film 60 frames' --step 'wait 60' > app.txt 2> app-err.txt &
pid=$!
waited=0
while [ ! -e frames/000.png ] && kill -0 $pid 2> /dev/null; do
    sleep 0.2
    waited=$((waited + 1))
    [ $waited -lt 1500 ] || { kill -9 $pid; fail "the film never started"; }
done
kill -9 $pid 2> /dev/null
wait $pid
[ -e frames/000.png ] || fail "the app ended before its film: $(tail -3 app-err.txt)"
killed=$(newest killed)
[ -n "$killed" ] || fail "the killed run stored nothing"
"$program" --sandbox killed measure > /dev/null 2>&1 || fail "measure after the kill"
[ "$(seconds "$(newest killed)")" -gt "$(seconds "$killed")" ] ||
    fail "after a kill the next measurement is dated $(newest killed), the killed run's $killed"
exit 0
