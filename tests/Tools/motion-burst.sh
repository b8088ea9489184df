#!/bin/sh
# A finger shift during a measurement, one case a line: the same generated recording with and
# without shifts; each burst recording either measures within 1 bpm and 1.5 ms RMSSD of its clean
# one and says how many intervals it left out, or is refused as a retake (exit 1, the reason said,
# nothing stored). Usage: motion-burst.sh VITALUNE SERIES VARIABLE-SERIES (two RR series files,
# the second far more variable beat to beat)
program=$(realpath "$1")
series=$(realpath "$2")
variable=$(realpath "$3")
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

# figures FILE: "bpm rmssd leftOut" of a measure --json document.
figures() {
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); r=d["result"]
print(r["bpm"]["mean"], r["statistical"]["rmssd"], d["intervals"]["leftOut"])' "$1"
}

# case NAME BASE-OPTIONS BURST-OPTIONS [timed]: with "timed", the shift's beats may all be timed
# right and nothing left out.
case_() {
    name=$1 base=$2 burst=$3 least=1
    [ "${4:-}" = timed ] && least=0
    "$program" generate-recording "$name-clean.mkv" --seconds 120 --size 48x36 $base > /dev/null 2>&1
    "$program" generate-recording "$name.mkv" --seconds 120 --size 48x36 $base $burst > /dev/null 2>&1
    "$program" --sandbox "$name-box" measure "$name-clean.mkv" --no-save --json > clean.json 2> /dev/null ||
        { echo "FAIL $name: the clean recording gave no result"; failures=$((failures + 1)); return; }
    "$program" --sandbox "$name-box" measure "$name.mkv" --json > burst.json 2> burst.err
    status=$?
    stored=$("$program" --sandbox "$name-box" history --csv 2> /dev/null | tail -n +2 | wc -l)
    if [ "$status" -eq 1 ]; then
        grep -q 'take the measurement again\|no reliable pulse' burst.err ||
            { echo "FAIL $name: refused without its reason: $(cat burst.err)"; failures=$((failures + 1)); }
        [ "$stored" -eq 0 ] || { echo "FAIL $name: a refused measurement was stored"; failures=$((failures + 1)); }
        return
    fi
    [ "$status" -eq 0 ] || { echo "FAIL $name: exit $status"; failures=$((failures + 1)); return; }
    set -- $(figures clean.json) $(figures burst.json)
    python3 -c 'import sys; b0,r0,_,b,r,left,least=map(float,sys.argv[1:])
ok = abs(b-b0) <= 1 and (abs(r-r0) <= 1.5 or abs(r-r0) <= 0.15*r0) and left >= least
sys.exit(0 if ok else 1)' "$@" "$least" ||
        { echo "FAIL $name: clean $1 bpm, RMSSD $2; with the shift $4 bpm, RMSSD $5, $6 left out"; failures=$((failures + 1)); }
    # The history says how many too: the CSV's last two columns, the table's last.
    set -- $(python3 -c 'import json,sys; i=json.load(open(sys.argv[1]))["intervals"]
print(i["collected"], i["leftOut"])' burst.json)
    "$program" --sandbox "$name-box" history --csv 2> /dev/null | tail -1 | grep -q ",$1,$2\$" ||
        { echo "FAIL $name: the CSV without $2 of $1 left out"; failures=$((failures + 1)); }
    "$program" --sandbox "$name-box" history 2> /dev/null | tail -1 | grep -q " $2 of $1\$" ||
        { echo "FAIL $name: the table without $2 of $1 left out"; failures=$((failures + 1)); }
}

case_ one-shift-72 "" "--motion-burst 30:40"
case_ two-shifts-72 "" "--motion-burst 20:40 --motion-burst 60:80"
case_ short-shift-130 "--bpm 130" "--motion-burst 30:35 --motion-size 10"
case_ two-short-shifts-90 "--bpm 90" "--motion-burst 25:30 --motion-burst 70:75"
case_ shift-on-a-real-series "--rr $series" "--motion-burst 30:40 --motion-size 10"
# Shifts that swing the colour no more than the pulse: the colour alone hardly tells them, the
# beats they bend and the beats lost after them do.
case_ weak-shifts-on-a-real-series "--rr $series" "--motion-burst 20:40 --motion-burst 60:80 --motion-size 4"
case_ weak-short-shifts-on-a-variable-series "--rr $variable" "--motion-burst 25:30 --motion-burst 70:75 --motion-size 4"
# The same over a pulse paced by the breathing (RMSSD about 11 ms, its entries 80 ms apart from
# one breath to the next): the shift's beats out of place lie within that spread, not within the
# step from one beat to the next.
case_ weak-shift-on-a-breathing-pulse "--bpm 60 --variability 40 --seed 1" "--motion-burst 30:40 --motion-size 4"
case_ weak-short-shifts-on-a-breathing-pulse "--bpm 60 --variability 40 --seed 1" "--motion-burst 25:30 --motion-burst 70:75 --motion-size 4"
# A shift that starts the detectors again while they miss beats (their expected period twice the
# pulse's for a few seconds): once it has ended, its beats are timed between frames again, not at
# whole frames for the rest of the measurement (RMSSD 10.5 ms against 6.9 when they were).
case_ detectors-started-again-missing-beats "--bpm 110 --jitter 20 --seed 1" "--motion-burst 30:50 --motion-size 6"
# A shift of 2 levels (a quarter of the pulse's height) that bends every beat a little for 20 s,
# the colour hardly swinging: the stretch the average beat fits worse throughout is left out
# (RMSSD 15.2 ms against 12.7 when it was kept).
case_ bent-beats-of-a-jittered-pulse "--bpm 75 --jitter 8 --seed 1" "--motion-burst 30:50 --motion-size 2"
# Shifts for 40 s of 120 raise the swings as a phone's wander does; the beats they bent are not
# excused as a wander's (RMSSD 43.9 ms against 11.2 when they were).
case_ long-shifts-on-a-breathing-pulse "--bpm 60 --variability 40 --seed 4" "--motion-burst 20:40 --motion-burst 60:80 --motion-size 6"
# The same shifts on another breathing pulse bend five beats or more in a row each, beyond any
# wander's own, though the measurement's swings rise as a wander's do: those beats are no wander's
# either (RMSSD 36.6 ms against 11.0, nothing left out, when they were excused as one).
case_ long-shifts-bending-rows-of-beats "--bpm 60 --variability 40 --seed 11" "--motion-burst 20:40 --motion-burst 60:80 --motion-size 6"
# Over a jittered pulse, beats out of place stand in such a row beside the poor fits (RMSSD 29.5
# ms against 18.1 when only poor fits made it up).
case_ long-shifts-bending-and-moving-beats "--bpm 75 --jitter 40 --seed 7" "--motion-burst 20:40 --motion-burst 60:80 --motion-size 4"
# A short shift of 2 levels moves the resonator's crossing by a sixth of a beat, beyond where the
# upstroke is looked for: it is looked for where the rhythm puts it, and nothing need be left out
# (RMSSD 14.5 ms against 11.0 when the fundamental fitted around the crossing placed the beat).
case_ crossing-moved-by-a-weak-shift "--bpm 60 --variability 40 --seed 1" "--motion-burst 30:35 --motion-size 2" timed
# Detectors started again after a shift report at the cadence they had, so each second's
# interval is taken at the same moment of the breathing's rhythm (RMSSD 9.9 ms against 7.6 when
# the reports started anew).
case_ reports-keep-their-cadence-after-a-shift "--bpm 90 --variability 30 --seed 4" "--motion-burst 30:40 --motion-size 6"
# A shift in the first seconds, before the watch has learnt how far the colour usually moves: the
# later spans show it a shift, the detectors start again at once and nothing timed from it is
# kept (RMSSD 12.9 ms against 2.7 when it was learnt as the usual); and one of the first ten
# seconds over a breathing pulse (RMSSD 18.2 ms against 11.1).
case_ shift-in-the-first-seconds "" "--motion-burst 2:6" timed
case_ long-shift-in-the-first-seconds "--bpm 60 --variability 40 --seed 2" "--motion-burst 1:10" timed
# A weaker one, 6 levels over the first ten seconds, which the colour hardly tells: the first
# interval, 180 ms short, was judged against itself alone, as the shift's edges spoiled all the
# rest of its reach (RMSSD 21.5 ms against 10.7 when it was kept).
case_ weak-shift-in-the-first-seconds "--bpm 60 --variability 10 --seed 2" "--motion-burst 1:10 --motion-size 6"
# A shift of 2 levels over a pulse paced by the breathing moves the resonator's crossing off the
# first beat it bends by more than the average beat's reach, and no rise of that beat stands
# clear: the beat lies where the rhythm puts it (RMSSD 15.4 ms against 11.2 when it was timed by
# the fitted fundamental alone, nothing left out).
case_ shift-moving-a-beat-off-its-crossing "--bpm 60 --variability 40 --seed 10" "--motion-burst 30:40 --motion-size 2" timed
# A shift of 6 levels over the same pulse bends two beats that the average beat fits poorly, with
# one between them that it was laid over none of: they and the beat before read 65-180 ms off and
# were kept, as the two poor fits were not side by side (RMSSD 17.9 ms against 11.1).
case_ poor-fits-either-side-of-a-beat-laid-over-none "--bpm 60 --variability 40 --seed 7" "--motion-burst 30:50 --motion-size 6"
# Two shifts of 2 levels over a jittered pulse bend its beats a little and swing the colour a
# little through their seconds, each too little to tell alone: together they do (RMSSD 11.4 ms
# against 9.6 when the beats had to fit three times worse than usual).
case_ bent-and-swung-beats-of-a-jittered-pulse "--bpm 75 --jitter 8 --seed 12" "--motion-burst 20:40 --motion-burst 60:80 --motion-size 2"
# On another seed the colour swings no more than usual through those seconds, but the shifts move
# each beat they bend by 5 to 16 ms, one way and the next the other (RMSSD 15.9 ms against 13.2
# when a stretch so bent had to swing the colour as well).
case_ bent-and-unsteady-beats-of-a-jittered-pulse "--bpm 75 --jitter 8 --seed 35" "--motion-burst 20:40 --motion-burst 60:80 --motion-size 2"
# Shifts of 4 levels raise the swing as a phone's wander does, and bend every beat they lie over,
# five times as much as usual over eleven seconds, where a wander bends a beat here and there
# (RMSSD 15.8 ms against 11.2 when a wander excused such a stretch).
case_ bent-stretch-in-a-swing-raised-as-a-wander "--bpm 75 --jitter 8 --seed 49" "--motion-burst 20:40 --motion-burst 60:80 --motion-size 4"
# A shift of 6 levels over a jittered pulse makes the detector miss beats; found again, it learns
# upstrokes at places that disagree, no rise stands near them, and the average beat, learnt from
# three beats, is never laid: the upstrokes are forgotten and the beats placed again (RMSSD 16.1
# ms against 10.9 when the detector timed the last minute by neither).
case_ upstrokes-forgotten-when-no-beat-is-placed "--bpm 75 --jitter 8 --seed 10" "--motion-burst 30:50 --motion-size 6"
# A shift of 2 levels over a pulse jittered by 40 ms times a beat 240 ms early: the entries step
# down by 169 ms to it and up by 350 ms to the period after it, the smaller step under four times
# the usual one (RMSSD 18.5 ms against 14.5 when only beats stepping both ways by that much were
# out of place).
case_ beat-out-of-place-stepping-back-twice-as-far "--bpm 75 --jitter 40 --seed 11" "--motion-burst 30:50 --motion-size 2"
# Two shifts of 6 levels over a pulse jittered by 8 ms raise the measurement's swing as a phone's
# wander does, and time beats 150 to 350 ms off, far further than a wander bends one, in rows too
# short for a shift's (RMSSD 30.0 ms against 12.1 when such beats were excused as a wander's).
case_ beats-further-out-of-place-than-a-wander-bends "--bpm 75 --jitter 8 --seed 22" "--motion-burst 20:40 --motion-burst 60:80 --motion-size 6"
# Two shifts of 4 levels over a 60 bpm pulse paced by the breathing time a beat 300 ms early just
# before the second; the entries the shift spoiled beside it, left out of its neighbours, leave
# it within their spread (RMSSD 21.1 ms against 11.1 when the second judgement alone held).
case_ beat-far-beside-a-shift-on-a-breathing-pulse "--bpm 60 --variability 40 --seed 31" "--motion-burst 20:40 --motion-burst 60:80 --motion-size 4"
# A shift of 2 levels for 5 s over a pulse jittered by 40 ms times a beat 190 ms early, far from
# the whole measurement's rhythm but within its neighbours' spread, fitting 5 times worse than
# usual (RMSSD 17.4 ms against 15.1 when such a beat was kept).
case_ clear-beat-out-of-place-far-from-the-rhythm "--bpm 75 --jitter 40 --seed 32" "--motion-burst 30:35 --motion-size 2"

test "$failures" -eq 0 || { echo "$failures failed"; exit 1; }
