#!/bin/sh
# `vitalune healthkit`: the same samples as JSON and as CSV load the same database; every
# malformed or implausible file exits 2 naming its line or path and field, the database unchanged;
# the same samples without uuid imported twice are added once; a sync stores the series'
# measurements once, and neither a second sync nor one after an unrelated import in another
# process has anything new (exit 1). A first sync reads the last 48 hours and a later one every
# series added since: each sync names how many series it read but left out, and why, and how many
# wait for the next sync (one reads at most 100). Beats no heart
# makes (intervals outside 200 to 3000 ms) are refused in both forms and left out by a sync. Two
# imports at once keep both.
# Arguments: the program, an RR file.
set -u
program=$1
rr=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

cat > same.json <<'JSON'
{ "samples": [
  { "type": "HKQuantityTypeIdentifierBodyMass", "uuid": "11111111-2222-4333-8444-555555555555", "value": 70, "unit": "kg",
    "start": "2024-03-10T08:00:00Z", "end": "2024-03-10T08:00:00Z", "source": { "name": "Health", "bundleIdentifier": "com.example.health" } } ],
  "heartbeatSeries": [
  { "uuid": "9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E", "start": "2024-03-14T07:58:00Z", "end": "2024-03-14T07:59:00Z",
    "beats": [ { "t": 0 }, { "t": 0.75 }, { "t": 5, "gap": true } ], "source": { "name": "Watch", "bundleIdentifier": "com.apple.health.1" } } ] }
JSON
cat > same.csv <<'CSV'
type,uuid,start,end,value,unit,sourceName,bundleIdentifier,beatTime,gap
HKQuantityTypeIdentifierBodyMass,11111111-2222-4333-8444-555555555555,2024-03-10T08:00:00Z,2024-03-10T08:00:00Z,70,kg,Health,com.example.health,,
HKDataTypeIdentifierHeartbeatSeries,9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E,2024-03-14T07:58:00Z,2024-03-14T07:59:00Z,,,Watch,com.apple.health.1,0,
HKDataTypeIdentifierHeartbeatSeries,9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E,2024-03-14T07:58:00Z,2024-03-14T07:59:00Z,,,Watch,com.apple.health.1,0.75,
HKDataTypeIdentifierHeartbeatSeries,9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E,2024-03-14T07:58:00Z,2024-03-14T07:59:00Z,,,Watch,com.apple.health.1,5,true
CSV
"$program" --sandbox a healthkit import same.json > a.txt || fail "JSON import"
"$program" --sandbox b healthkit import same.csv > b.txt || fail "CSV import"
cmp -s a.health.json b.health.json || fail "JSON and CSV gave different databases"
grep -q "HKDataTypeIdentifierHeartbeatSeries *1" a.txt || fail "counts by type: $(cat a.txt)"

before=$(cksum < a.health.json)
check() { # file, expected message
    "$program" --sandbox a healthkit import "$1" > /dev/null 2> err.txt
    status=$?
    [ $status -eq 2 ] || fail "$1: status $status"
    grep -qF "$2" err.txt || fail "$1: $(cat err.txt)"
    [ "$(cksum < a.health.json)" = "$before" ] || fail "$1 changed the database"
}
printf '{"samples":[{"type":"HKQuantityTypeIdentifierSteps","value":1,"unit":"m","start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:00:00Z"}]}' > type.json
check type.json '$.samples[0], type: unknown type'
printf 'type,start,end,value,unit\nHKQuantityTypeIdentifierHeight,2024-03-10T08:00:00Z,2024-03-10T08:00:00Z,1,furlong\n' > unit.csv
check unit.csv 'line 2, unit: unknown unit "furlong"'
printf 'type,start,end,value,unit\nHKQuantityTypeIdentifierHeight,2024-03-10T08:00:00Z,yesterday,1,m\n' > date.csv
check date.csv 'line 2, end: not a date'
printf '{"heartbeatSeries":[{"start":"2024-03-10T08:00:00Z","end":"2024-03-10T07:00:00Z","beats":[{"t":0}]}]}' > order.json
check order.json '$.heartbeatSeries[0], start: after the end'
printf 'type,uuid,start,end,beatTime\nHKDataTypeIdentifierHeartbeatSeries,9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B50,2024-03-10T08:00:00Z,2024-03-10T08:01:00Z,1\nHKDataTypeIdentifierHeartbeatSeries,9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B50,2024-03-10T08:00:00Z,2024-03-10T08:01:00Z,0.5\n' > beats.csv
check beats.csv 'line 3, beatTime: series 9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B50: beat times are not increasing'
printf 'type,start,end,value,unit\nHKQuantityTypeIdentifierHeartRate,2024-03-10T08:00:00Z,2024-03-10T08:00:00Z,70,m\n' > metres.csv
check metres.csv 'line 2, unit: "m" is not a unit of HKQuantityTypeIdentifierHeartRate'

printf '{"sampels":[]}' > key.json
check key.json '$, sampels: unknown key'
printf '{"samples":[{"type":"HKQuantityTypeIdentifierHeartRate","value":1e999,"unit":"count/min","start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:00:00Z"}]}' > overflow.json
check overflow.json '$.samples[0], value: number out of range'
printf '{"samples":[{"type":"HKWorkoutTypeIdentifier","activityType":-5,"start":"2024-03-10T08:00:00Z","end":"2024-03-10T09:00:00Z"}]}' > workout.json
check workout.json '$.samples[0], activityType: -5 is not a workout type'
printf '{"characteristics":{"dateOfBirth":"2090-01-01"}}' > born.json
check born.json '$.characteristics, dateOfBirth: "2090-01-01" is in the future'
printf 'type,start,end,value,unit\nHKQuantityTypeIdentifierHeartRate,2024-03-10T08:00:00Z,2024-03-10T08:00:00Z,1e300,count/min\n' > rate.csv
check rate.csv 'line 2, value: 1e+300 count/min is outside 20 to 300 count/min'
printf 'type,uuid,start,end,value,unit\nHKQuantityTypeIdentifierHeartRate,11111111-2222-4333-8444-000000000001,2024-03-10T08:00:00Z,2024-03-10T08:00:00Z,70,count/min\nHKQuantityTypeIdentifierHeartRate,11111111-2222-4333-8444-000000000001,2024-03-10T08:00:00Z,2024-03-10T08:00:00Z,71,count/min\n' > twice.csv
check twice.csv 'line 3, uuid: 11111111-2222-4333-8444-000000000001 is given twice (first at line 2)'

# The same file without uuids, and the same RR list with the same end, add nothing the second time.
printf 'type,start,end,value,unit\nHKQuantityTypeIdentifierHeartRate,2024-03-10T08:00:00Z,2024-03-10T08:00:00Z,70,count/min\nHKQuantityTypeIdentifierHeartRate,2024-03-10T08:01:00Z,2024-03-10T08:01:00Z,72,count/min\n' > plain.csv
"$program" --sandbox d healthkit import plain.csv > d1.txt || fail "plain import"
grep -q "^2 added, 0 already there" d1.txt || fail "first plain import: $(cat d1.txt)"
"$program" --sandbox d healthkit import plain.csv > d2.txt || fail "second plain import"
grep -q "^0 added, 2 already there" d2.txt || fail "second plain import: $(cat d2.txt)"

# A sync in a later process than an unrelated import finds nothing new: anchors survive a reload.
end=$(date -u -d '-1 hour' +%Y-%m-%dT%H:%M:%SZ)
"$program" --sandbox c healthkit import --rr "$rr" --end "$end" > /dev/null || fail "RR import"
"$program" --sandbox c healthkit import --rr "$rr" --end "$end" > c2.txt || fail "second RR import"
grep -q "^0 added, 1 already there" c2.txt || fail "second RR import: $(cat c2.txt)"
"$program" --sandbox c healthkit sync --json > sync.json || fail "first sync"
grep -q '"count": 1' sync.json || fail "first sync: $(cat sync.json)"
"$program" --sandbox c healthkit sync > /dev/null
[ $? -eq 1 ] || fail "second sync found something new"
now=$(date -u -d '-10 minutes' +%Y-%m-%dT%H:%M:%SZ)
printf 'type,start,end,value,unit\nHKQuantityTypeIdentifierHeartRate,%s,%s,64,count/min\n' "$now" "$now" > one.csv
"$program" --sandbox c healthkit import one.csv > /dev/null || fail "unrelated import"
"$program" --sandbox c healthkit sync > third.txt
status=$?
[ $status -eq 1 ] || fail "sync after an unrelated import: status $status: $(cat third.txt)"
grep -q "^0 new measurements" third.txt || fail "sync after an unrelated import: $(cat third.txt)"
# Five series ending 100, 60, 30, 6 and 1 hours ago: the first sync brings the three of the last
# 48 hours and names the two before them. A later sync reads every series added since, whatever
# its end, and names one too short to analyse.
for hours in 100 60 30 6 1; do
    "$program" --sandbox e healthkit import --rr "$rr" --end "$(date -u -d "-$hours hours" +%Y-%m-%dT%H:%M:%SZ)" > /dev/null ||
        fail "RR import ending $hours hours ago"
done
"$program" --sandbox e healthkit sync > e1.txt || fail "first sync of five: $(cat e1.txt)"
grep -q "^3 new measurements" e1.txt || fail "first sync of five: $(cat e1.txt)"
grep -q "^2 heartbeat series left out: they end before .*(a first import reads the last 48 hours" e1.txt ||
    fail "first sync of five names no series left out: $(cat e1.txt)"
"$program" --sandbox e healthkit import --rr "$rr" --end "$(date -u -d '-70 hours' +%Y-%m-%dT%H:%M:%SZ)" > /dev/null ||
    fail "late RR import"
printf '800\n' > short.txt
"$program" --sandbox e healthkit import --rr short.txt --end "$(date -u -d '-2 hours' +%Y-%m-%dT%H:%M:%SZ)" > /dev/null ||
    fail "short RR import"
"$program" --sandbox e healthkit sync --json > e2.json || fail "second sync: $(cat e2.json)"
tr -d ' \n' < e2.json > e2-flat.json
grep -q '"count":1,' e2-flat.json || fail "second sync: $(cat e2.json)"
grep -q '"leftOut":{"beforeWindow":0,"notAnalysed":1,"noHeartBeats":0}' e2-flat.json || fail "second sync: $(cat e2.json)"

# A sync reads at most 100 series and says how many wait for the next one, which reads them.
now=$(date -u +%s)
awk -v now="$now" 'BEGIN { printf "{\"heartbeatSeries\":["
    for (s = 0; s < 103; s++) {
        end = now - 3600 - s * 600
        printf "%s{\"start\":%d,\"end\":%d,\"beats\":[", (s ? "," : ""), end - 60, end
        t = 0
        for (b = 0; b < 70; b++) { printf "%s{\"t\":%.3f}", (b ? "," : ""), t; t += 0.8 + 0.025 * ((b * 7 + s) % 5 - 2) }
        printf "]}" }
    print "]}" }' > hundred.json
"$program" --sandbox n healthkit import hundred.json > /dev/null || fail "import of 103 series"
"$program" --sandbox n healthkit sync > n1.txt || fail "first sync of 103: $(tail -3 n1.txt)"
grep -q "^100 new measurements$" n1.txt || fail "first sync of 103: $(tail -3 n1.txt)"
grep -q "^3 heartbeat series wait for the next sync (a sync imports at most 100)$" n1.txt ||
    fail "first sync of 103 says nothing of those waiting: $(tail -3 n1.txt)"
"$program" --sandbox n healthkit sync --json > n2.json || fail "second sync of 103: $(tail -5 n2.json)"
tr -d ' \n' < n2.json > n2-flat.json
grep -q '"count":3,' n2-flat.json && grep -q '"waiting":0}$' n2-flat.json || fail "second sync of 103: $(tail -5 n2.json)"

# Beats no heart makes: an RR list of intervals around 79 ms, and the same as a JSON series, are
# refused naming the line or the beats; a database written before kept such a series, which a
# sync leaves out, naming why, and stores the plausible series beside it.
awk 'BEGIN { for (i = 0; i < 3000; i++) printf "%.1f\n", 76 + i % 7 }' > fast-rr.txt
"$program" --sandbox f healthkit import --rr fast-rr.txt --end "$(date -u -d '-1 hour' +%Y-%m-%dT%H:%M:%SZ)" > /dev/null 2> err.txt
status=$?
[ $status -eq 2 ] || fail "an RR list 76 ms apart: status $status"
grep -qF "line 1, interval: 76 ms is no beat-to-beat interval (200 to 3000 ms)" err.txt || fail "an RR list 76 ms apart: $(cat err.txt)"
[ ! -e f.health.json ] || fail "an RR list 76 ms apart was stored"
beats=$(awk 'BEGIN { for (i = 0; i < 3000; i++) printf "%s{\"t\":%.3f}", (i ? "," : ""), i * 0.079 }')
fast_end=$(date -u -d '-2 hours' +%s)
printf '{"heartbeatSeries":[{"uuid":"9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B51","start":%s,"end":%s,"beats":[%s]}]}' \
    $((fast_end - 240)) "$fast_end" "$beats" > fast.json
check fast.json '$.heartbeatSeries[0], beats: series 9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B51: 79 ms from beat 1 to beat 2 is no beat-to-beat interval (200 to 3000 ms)'
printf '{"samples":[{"type":"HKQuantityTypeIdentifierHeartRate","value":760,"unit":"count/min","start":"2024-03-10T08:00:00Z","end":"2024-03-10T08:00:00Z"}]}' > fast-rate.json
check fast-rate.json '$.samples[0], value: 760 count/min is outside 20 to 300 count/min'
sed 's/^{"heartbeatSeries":\[{/{"nextAnchor":2,"samples":[],"heartbeatSeries":[{"anchor":1,/' fast.json > g.health.json
"$program" --sandbox g healthkit import --rr "$rr" --end "$(date -u -d '-1 hour' +%Y-%m-%dT%H:%M:%SZ)" > /dev/null ||
    fail "RR import beside a stored series 79 ms apart"
"$program" --sandbox g healthkit sync > g.txt || fail "sync beside a stored series 79 ms apart: $(cat g.txt)"
grep -q "^1 new measurement$" g.txt || fail "sync beside a stored series 79 ms apart: $(cat g.txt)"
grep -q "^1 heartbeat series left out: beats no heart makes (200 to 3000 ms apart)" g.txt ||
    fail "sync names no series of beats no heart makes: $(cat g.txt)"
! grep -q " [0-9]\{3,\} bpm" g.txt || fail "a measurement no heart makes: $(cat g.txt)"

# An empty RR file and a CSV header that names a column twice are refused as such.
: > empty.rr
"$program" --sandbox m healthkit import --rr empty.rr --end 2026-01-02T08:00:00Z > /dev/null 2> m1.txt
[ $? -eq 2 ] || fail "an empty RR file was taken"
grep -q "line 1, interval: the file is empty" m1.txt || fail "an empty RR file: $(cat m1.txt)"
printf 'type,value,value,start,end\nHKQuantityTypeIdentifierHeartRate,70,71,2026-01-02T08:00:00Z,2026-01-02T08:00:00Z\n' > twice.csv
"$program" --sandbox m healthkit import twice.csv > /dev/null 2> m2.txt
[ $? -eq 2 ] || fail "a column named twice was taken"
grep -q "line 1, value: column named twice" m2.txt || fail "a column named twice: $(cat m2.txt)"

awk 'BEGIN { print "type,start,end,value"; printf "HKQuantityTypeIdentifierHeartRate,2026-01-02T08:00:00Z,2026-01-02T08:00:00Z,"
             while (i++ < 100000) printf "7"; print "" }' > long.csv
"$program" --sandbox m healthkit import long.csv > /dev/null 2> m3.txt
[ $? -eq 2 ] || fail "a row of 100,000 bytes was taken"
grep -q "line 2, row: longer than 65536 bytes, more than a row of samples holds (100076 bytes)" m3.txt ||
    fail "a long row: $(head -c 300 m3.txt)"

# Two imports of 60,000 samples each over one data folder, started together, keep both: writers
# take turns on the file, each going on from what the other left.
for k in 1 2; do
    awk -v k=$k 'BEGIN { print "type,start,end,value,unit"
        for (i = 0; i < 60000; i++) {
            t = sprintf("2024-0%d-10T%02d:%02d:%02dZ", k, int(i / 3600), int(i / 60) % 60, i % 60)
            printf "HKQuantityTypeIdentifierHeartRate,%s,%s,%d,count/min\n", t, t, 60 + i % 40 } }' > many$k.csv
done
for try in 1 2 3; do
    rm -rf h h.health.json
    "$program" --sandbox h healthkit import many1.csv > h1.txt & first=$!
    "$program" --sandbox h healthkit import many2.csv > h2.txt || fail "the second of two imports at once"
    wait $first || fail "the first of two imports at once"
    grep -q "^60000 added" h1.txt && grep -q "^60000 added" h2.txt || fail "two imports at once: $(cat h1.txt h2.txt)"
    kept=$(grep -o '"anchor"' h.health.json | wc -l)
    [ "$kept" -eq 120000 ] || fail "two imports at once kept $kept samples of 120000 (try $try)"
done
exit 0
