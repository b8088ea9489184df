#!/bin/sh
# The command line's verdicts, one case a line: each command's exit status and what its output
# must and must not hold. RR files are read uncorrected unless they come from the camera; no heart
# beats 79 ms or 30 s apart; a result that cannot be computed in full is too short in every form;
# the history table shows the ids `--delete` takes and says when nothing is stored since a day;
# every JSON output dates in ISO 8601 UTC and names its enumerations; the help names the choices in
# words; counts agree with their nouns; input quoted in a message never reaches the terminal as
# control characters. Every case runs, and every failure is listed.
# Arguments: the program, an RR file (the pyHRV sample series).
set -u
program=$1
rr=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export XDG_DATA_HOME="$work/data"
failures=0
esc=$(printf '\033')
bel=$(printf '\007')

# expect NAME STATUS PRESENT ABSENT COMMAND: COMMAND (run by sh, output and errors together)
# exits STATUS, its output matches the extended expression PRESENT and, unless ABSENT is empty,
# does not match ABSENT.
expect() {
    name=$1 status=$2 present=$3 absent=$4
    shift 4
    sh -c "$*" > "$name.out" 2>&1
    got=$?
    if [ "$got" -ne "$status" ]; then
        echo "FAIL $name: exit $got, not $status: $(head -c 400 "$name.out")"; failures=$((failures + 1))
    elif ! grep -Eq -- "$present" "$name.out"; then
        echo "FAIL $name: no /$present/ in: $(head -c 400 "$name.out")"; failures=$((failures + 1))
    elif [ -n "$absent" ] && grep -Eq -- "$absent" "$name.out"; then
        echo "FAIL $name: /$absent/ in: $(grep -E -- "$absent" "$name.out" | head -3)"; failures=$((failures + 1))
    fi
}

v="'$program'"
short=$(printf '800\n810\n790\n')
printf '800\n8%s[31m0\n' "$esc" > coloured.rr
printf '800\n8\0000\n' > nul.rr
printf '800\n8\302\23331m0\n' > c1.rr
printf '800\n8\23331m0\n' > raw9b.rr
printf '800\n8\342\200\2560\n' > bidi.rr
printf 'tap "Con\000tinue"\n' > nul.steps
printf '\357\273\277800\n810\n790\n805\n' > bom.rr
head -c 3000000 /dev/zero > nuls.rr
awk 'BEGIN { while (i++ < 50000) printf "8888888888"; print "" }' > longline.rr
awk 'BEGIN { printf "800\n90."; while (i++ < 100000) printf "0"; print "" }' > longnumber.rr
titled=$(printf 'series%s]0;title%s.rr' "$esc" "$bel")
{ cat "$rr"; printf '\n200\n3000\n'; } > ends.rr
printf '800\n79\n' > fast.rr
printf '800\n810\n30000\n' > slow.rr

# The camera's corrections only when asked: RMSSD / 3.6 above 22 ms.
expect analyze-device 0 '^RMSSD +60\.523 ms$' 'RMSSD +16' "$v analyze '$rr'"
expect analyze-device-says-so 0 '^intervals +4684 \(source device' '' "$v analyze '$rr'"
expect analyze-camera 0 '^RMSSD +16\.812 ms$' '' "$v analyze --source camera '$rr'"
expect analyze-ppg-is-camera 0 '^RMSSD +16\.812 ms$' '' "$v analyze --source ppg '$rr'"
expect analyze-healthkit-is-device 0 '^RMSSD +60\.523 ms$' '' "$v analyze --source healthKit '$rr'"
expect analyze-json-says-camera 0 '^  "source": "camera",$' '' "$v analyze --source camera --json '$rr'"
expect analyze-json-says-device 0 '^  "source": "device",$' '' "$v analyze --json '$rr'"
# What no heart makes is refused with its line; the ends of the range are taken.
expect analyze-79-ms 2 'line 2: 79 ms is no beat-to-beat interval' '' "$v analyze fast.rr"
expect analyze-30000-ms 2 'line 3: 30000 ms is no beat-to-beat interval' '' "$v analyze slow.rr"
expect analyze-ends-taken 0 '^intervals +4686 ' '' "$v analyze ends.rr"
# Too short, whatever the form.
expect analyze-short-text 1 'a series of 3 intervals is too short' 'nan|PARS|regression' "printf '$short\n' | $v analyze"
expect analyze-short-json 1 'a series of 3 intervals is too short' 'nan|key|regression|\{' "printf '$short\n' | $v analyze --json"
expect analyze-two-json 1 'a series of 2 intervals is too short' 'nan|key|\{' "printf '800\n820\n' | $v analyze --json"
expect analyze-one 1 'a series of 1 interval is too short' '' "printf '800\n' | $v analyze"
# A few seconds hold no cycle of the spectrum's bands: its figures are left out, saying why.
few=$(printf '800\n810\n790\n805\n820\n800\n790\n810\n')
# So are the indexes made from it (energy, tension, the balance); the stress, made from the
# intervals' spread, stays. The spectrum's fit of so short a series fails, and that is no news
# beside the reason given: from 4 to 16 intervals nothing of it reaches standard error.
expect analyze-few-text 0 '^spectrum +left out: the series spans 6\.4 s, and the spectrum needs at least 25 s' 'VLF|LF|HF|PARS|respiratory|energy|tension|balance|autonomic|correlation|harmony|brain-body|regression' "printf '$few\n' | $v analyze"
expect analyze-few-stress 0 '^stress +[0-9]' '' "printf '$few\n' | $v analyze"
expect analyze-few-json 0 '"spectrumLeftOut": "the series spans 6\.4 s' '"spectral"|"pars"|"respiratoryRate"|"lfhfRatio"|"energy"|"tension"|"balance"|"lfhf"|regression' "printf '$few\n' | $v analyze --json"
expect analyze-few-json-stress 0 '^      "stress": [0-9]' '' "printf '$few\n' | $v analyze --json"
for n in 4 10 16; do
    awk -v n=$n 'BEGIN { for (i = 0; i < n; i++) print 800 + (i * 37) % 61 }' > few$n.rr
    expect analyze-$n-quiet 0 '^spectrum +left out' 'regression|solver|singular' "$v analyze few$n.rr"
    expect analyze-$n-json-quiet 0 '"spectrumLeftOut"' 'regression|solver|singular' "$v analyze --json few$n.rr"
done
# The LF/HF ratio is the LF power over the HF power printed above it (to the printed digits); the
# balance's figure, capped at 14 and weighted by LF / 500 and HF / 300 ms² (each at most 1), has a
# name of its own. Half the sample's spread gives about a quarter of its powers, both short of
# their weights' full mark, so the two differ.
awk 'NR <= 500 { print 800 + ($1 - 800) / 2 }' "$rr" > calm.rr
cat > lfhf.awk <<'AWK'
function min(a, b) { return a < b ? a : b }
function off(a, b) { return a - b > 0.0015 || b - a > 0.0015 }
/^LF power/ { lf = $3 } /^HF power/ { hf = $3 } /^LF\/HF ratio/ { r = $3 } /^  weighted LF\/HF/ { w = $3 }
END {
    if (r == "" || w == "") { print "missing"; exit }
    if (off(r, lf / hf)) { print "ratio " r " is not " lf " / " hf; exit }
    if (off(w, min(lf / hf, 14) * min(lf / 500, 1) * min(hf / 300, 1))) { print "weighted " w; exit }
    if (!off(r, w)) { print "the two agree"; exit }
    print "ok"
}
AWK
expect analyze-lfhf-ratio 0 '^ok$' '' "$v analyze calm.rr | awk -f lfhf.awk"
expect analyze-lfhf-json 0 '^  "lfhf": \{$' '' "$v analyze --json calm.rr"
expect analyze-lfhf-json-keys 0 '^    "weighted": 0\.4' '' "$v analyze --json calm.rr"
expect analyze-lfhf-json-record 0 '^        "lfhfRatio": 0\.4' '' "$v analyze --json calm.rr"

# One stored measurement, its id from the CSV.
"$program" --sandbox box measure --intervals 30 > /dev/null 2>&1 || { echo "FAIL: no measurement stored"; exit 1; }
id=$("$program" --sandbox box history --csv | sed -n 2p | cut -d, -f1)
today=$(date -u +%Y-%m-%d)
iso='"date": "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z"'
expect history-shows-ids 0 "^$id " '' "$v --sandbox box history"
expect history-since-later 0 '^No measurements since 2100-01-01 \(1 measurement stored before\)\.$' 'are stored|Heart rate' "$v --sandbox box history --since 2100-01-01"
expect history-empty 0 '^No measurements are stored\.$' 'Heart rate|Synchronised' "$v --sandbox empty history"
# --since cuts at the local day's start, as `report --from` does: a measurement taken now is
# listed from its local day on and not from the next, whatever the UTC day (14 hours east and 12
# west of UTC, so that at any hour one of them is another day than UTC's).
for side in east:Etc/GMT-14 west:Etc/GMT+12; do
    zone=${side#*:} side=${side%%:*}
    expect "history-since-local-today-$side" 0 "^$id " '^No measurements' "TZ=$zone $v --sandbox box history --since $(TZ=$zone date +%Y-%m-%d)"
    expect "history-since-local-tomorrow-$side" 0 '^No measurements since .*\(1 measurement stored before\)\.$' "^$id" "TZ=$zone $v --sandbox box history --since $(TZ=$zone date -d tomorrow +%Y-%m-%d)"
done
expect history-json-iso 0 "$iso" '"date": [0-9]' "$v --sandbox box history --json"

# One JSON dialect: ISO dates and enumerations by name.
"$program" --sandbox box measure --intervals 30 --no-save --json > measure.json 2> /dev/null
expect measure-json-iso 0 "^    $iso" '"date": [0-9]' "cat measure.json"
expect measure-json-state-named 0 '"state": "(normal|medium|low)"' '"state": [0-9]' "cat measure.json"
expect measure-json-monitor-named 0 '"monitor": "ppg"' '"monitor": [0-9]' "cat measure.json"
expect analyze-json-iso 0 "^    $iso" '"date": [0-9]' "$v analyze --json '$rr'"
expect analyze-json-named 0 '"monitor": "healthKit"' '"monitor": [0-9]|"state": [0-9]' "$v analyze --json '$rr'"
head -300 "$rr" > part.rr
"$program" --sandbox health healthkit sync > /dev/null 2>&1
"$program" --sandbox health healthkit import --rr part.rr --end 2026-01-02T08:00:00Z > /dev/null 2>&1
expect sync-counts-one 0 '^1 new measurement$' '' "$v --sandbox health healthkit sync"
"$program" --sandbox health healthkit import --rr part.rr --end 2026-01-03T08:00:00Z > /dev/null 2>&1
expect sync-json-iso 0 "$iso" '"date": [0-9]' "$v --sandbox health healthkit sync --json"

# Conventions: an unknown command named, results on standard output, ids in any case, no empty id,
# the generator's messages under its name and with analyze's range of intervals.
expect unknown-command 2 '^vitalune: unknown command "histroy" \(the commands: analyze, app, ' 'subcommand is required' "$v histroy"
"$program" --sandbox del measure --intervals 30 > /dev/null 2>&1
del=$("$program" --sandbox del history --csv | sed -n 2p | cut -d, -f1)
lower=$(printf '%s' "$del" | tr 'A-F' 'a-f')
expect delete-empty-id 2 '^vitalune history: --delete takes the id of a stored measurement, not an empty one$' 'Heart rate' "$v --sandbox del history --delete ''"
expect delete-small-letters 0 "^Removed measurement $del\$" '' "$v --sandbox del history --delete $lower 2> /dev/null"
expect saved-on-stdout 0 '^Saved measurement [0-9A-F-]{36} to ' '' "$v --sandbox del measure --intervals 30 2> /dev/null"
expect measure-too-few-asked 1 '^vitalune measure: no result: 2 intervals \(as --intervals 2 asked\) are too few for an HRV analysis$' 'too short' "$v --sandbox del measure --intervals 2 --no-save"
printf '800\n150\n' > fast-generator.rr
expect generator-range 2 '^vitalune generate-recording: fast-generator.rr:2: 150 ms is no beat-to-beat interval \(200 to 3000 ms\)$' '' "$v generate-recording g.mkv --rr fast-generator.rr"
expect generator-named 2 '^vitalune generate-recording: length must be' '^vitalune: ' "$v generate-recording g.mkv --seconds -1"
expect help-readable 0 '--intervals N \(2 to 100000\)' 'INT|\[2 - 100000\]' "$v measure --help"
expect help-readable-needs 0 '--end DATE \(with --rr\)' 'Needs:|Excludes:' "$v healthkit import --help"
expect help-readable-choices 0 '--device iPad9\|iPhone13' 'TEXT:|FILE:FILE' "$v app --help"

# The help names the choices in words.
expect analyze-help 0 '--source device\|camera ' 'ENUM|->|\{' "$v analyze --help"
expect measure-help 0 '--gender female\|male ' 'ENUM|->|\{' "$v measure --help"
expect analyze-bad-source 2 '--source: takes device or camera, not "heart"' '' "$v analyze --source heart '$rr'"
# Counts and their nouns; an empty OUT.
expect report-counts 0 '1 page, 1 day of measurements \(1 measurement\)$' '' "$v --sandbox box report --from $today --to $today report.pdf"
expect report-empty-out 2 'no output file given' 'filesystem error' "$v --sandbox box report --from $today --to $today ''"
# Control characters quoted escaped; a NUL named, not cutting the message.
expect analyze-escape-colour 2 'line 2: "8\\x1b\[31m0" is not a number' "$esc" "$v analyze coloured.rr"
expect analyze-escape-title 2 'cannot open series\\x1b\]0;title\\x07\.rr' "$esc|$bel" "$v analyze '$titled'"
expect analyze-nul 2 'line 2: "8\\x000" is not a number \(the line holds a NUL byte\)' '' "$v analyze nul.rr"
expect analyze-escape-c1 2 'line 2: "8\\u009b31m0" is not a number' "$(printf '\302\233')" "$v analyze c1.rr"
expect analyze-escape-raw-byte 2 'line 2: "8\\x9b31m0" is not a number' "$(printf '\233')" "$v analyze raw9b.rr"
expect analyze-escape-override 2 'line 2: "8\\u202e0" is not a number' "$(printf '\342\200\256')" "$v analyze bidi.rr"
expect app-selector-nul 1 'no view matches "Con\\x00tinue"$' '' "$v app --sandbox app-nul --script nul.steps"
# Reads and quotes bounded: an endless input is refused at its first line's limit, a long token is
# quoted by its start and its length.
expect analyze-endless 2 'line 1 is longer than 1048576 bytes' '' "timeout 60 $v analyze /dev/zero"
expect analyze-nuls 2 'line 1 is longer than 1048576 bytes' '' "$v analyze nuls.rr"
expect analyze-long-token 2 'line 1: "8888888888888888888888888888888888888888…" \(500000 bytes in all\) is not a number' '8{41}' "$v analyze longline.rr"
expect analyze-long-number 2 'line 2: 90\.0{37}… \(100003 bytes in all\) ms is no beat' '0{38}' "$v analyze longnumber.rr"
expect history-long-id 1 'no stored measurement has the id "A{40}…" \(100000 bytes in all\)$' 'A{41}' "$v --sandbox box history --delete $(awk 'BEGIN { while (i++ < 100000) printf "A" }')"
# A spreadsheet's byte-order mark before the first interval.
expect analyze-byte-order-mark 0 '^intervals +4 ' '' "$v analyze bom.rr"
expect option-escape 2 'takes device or camera, not "\\x1b\[31mred"' "$esc" "$v analyze --source '${esc}[31mred' '$rr'"
expect history-since-escape 2 'not \\x1b\]0;t\\x07' "$esc|$bel" "$v --sandbox box history --since '${esc}]0;t${bel}'"

# The driver's edges: a NUL in a script's line or a CSV field is shown, not cutting the message; a
# drag is bounded; a screenshot over a FIFO is refused, not waited on for ever; an endless script
# is refused at its first line's limit.
printf 'print\000junk\n' > nul-verb.steps
printf 'type,start,end\nHKQuantityTypeIdentifierHeartRate\000X,2024-01-01T00:00:00Z,2024-01-01T00:01:00Z\n' > nul.csv
mkfifo shot.fifo
ln -s shot.fifo shot-link.png
expect app-script-nul 2 '^vitalune app: line 1 \(print\\x00junk\): unknown step "print\\x00junk" \(tap, ' '' "$v app --sandbox app-nul --script nul-verb.steps"
expect csv-field-nul 2 'line 2, type: unknown type "HKQuantityTypeIdentifierHeartRate\\x00X"$' '' "$v --sandbox csv-nul healthkit import nul.csv"
expect drag-bounded 2 '^vitalune app: step \(drag up 1e308\): expected a number of points, more than 0 and at most 10000$' '' "$v app --sandbox app-nul --step 'drag up 1e308'"
expect drag-at-most 0 '^top: ' '' "$v app --sandbox app-drag --step 'answer tracking allow' --step 'drag up 10000'"
expect screenshot-fifo 1 'step \(screenshot shot.fifo\): shot.fifo is a FIFO \(a named pipe\), not a file: screenshot names the PNG file to write$' '' "timeout 60 $v app --sandbox app-nul --step 'screenshot shot.fifo'"
expect screenshot-link-fifo 1 'shot-link.png \(a link to shot.fifo\) is a FIFO \(a named pipe\), not a file' '' "timeout 60 $v app --sandbox app-nul --step 'screenshot shot-link.png'"
expect app-script-endless 2 '^vitalune app: line 1 is longer than 1048576 bytes, more than a script.s step holds$' '' "timeout 60 $v app --sandbox app-nul --script /dev/zero"
# A data folder that cannot be one is said so in the program's words, before anything is made.
touch plain-file
mkfifo folder.fifo
ln -s loop-a loop-b
ln -s loop-b loop-a
for case in "empty||takes a folder, not an empty name" "file|plain-file|\"plain-file\" is a file, not a folder" \
            "fifo|folder.fifo|\"folder.fifo\" is a FIFO \\(a named pipe\\), not a folder" \
            "loop|loop-a|\"loop-a\" is a loop of symbolic links, not a folder" \
            "under-file|plain-file/box|\"plain-file/box\": \"$work/plain-file\" is a file, not a folder"; do
    name=${case%%|*} rest=${case#*|}
    expect "sandbox-$name" 2 "^vitalune: --sandbox ${rest#*|}\$" 'filesystem error|^Saved' "$v --sandbox '${rest%%|*}' history"
done
test ! -e plain-file/box || { echo "FAIL: a folder was made under a file"; failures=$((failures + 1)); }
# Option errors name their command; the help shows no parser types and names the data folder only
# where the command uses it.
expect option-error-names-report 2 '^vitalune report: OUT is required$' '' "$v --sandbox box report --from $today --to $today"
expect option-error-names-history 2 '^vitalune history: --json excludes --csv$' '' "$v --sandbox box history --json --csv"
expect option-error-names-import 2 '^vitalune healthkit import: FILE excludes --rr$' '' "$v --sandbox box healthkit import a.json --rr b.rr --end 2026-01-01T00:00:00Z"
expect help-positional 0 '^  output \(required\) ' 'TEXT' "$v generate-recording --help"
expect help-analyze-no-folder 0 '^  FILE +RR intervals' 'TEXT|Data folder' "$v analyze --help"
expect help-report-folder 0 ' OUT \(required\) .*Data folder: ' 'TEXT' "$v report --help | tr '\n' ' '"

test "$failures" -eq 0 || { echo "$failures failed"; exit 1; }
