#!/bin/sh
# `vitalune report`: four measurements of the last nine days, imported from Health and synced,
# give a PDF that poppler opens; bad dates and a reversed period exit 2; an empty period and an
# unwritable file exit 1 and leave nothing behind.
program="$1"
rr="$2"
test_name=report-command
. "$(dirname "$0")/seed-measurements.sh"
seed_measurements "$program" "$rr" sb
from=$(date -u -d '-9 days' +%F)
to=$(date -u +%F)
"$program" --sandbox sb report --from "$from" --to "$to" --bp report.pdf > out.txt || fail "report: $(cat out.txt)"
grep -q "report.pdf: 1 page, 4 days of measurements (4 measurements), 0 days of blood pressure" out.txt ||
    fail "summary: $(cat out.txt)"
pdfinfo report.pdf | grep -q "^Page size: *580 x 820 pts" || fail "page size: $(pdfinfo report.pdf)"
pdftotext -raw report.pdf text.txt || fail "pdftotext"
grep -q "^Heart health report$" text.txt || fail "title: $(cat text.txt)"
grep -q "^Included data: Heart rate, HRV$" text.txt || fail "included data: $(cat text.txt)"
grep -q "^1 / 1$" text.txt || fail "page number: $(cat text.txt)"

check() { # expected status, then the arguments
    expected=$1
    shift
    "$program" --sandbox sb report "$@" > /dev/null 2> err.txt
    status=$?
    [ $status -eq "$expected" ] || fail "report $*: status $status: $(cat err.txt)"
    grep -q "vitalune report: " err.txt || fail "report $*: no reason given"
}
check 2 --from 2026-02-30 --to 2026-03-01 bad.pdf
check 2 --from "$from" --to "$to" --time-zone Mars/Olympus zone.pdf
check 2 --from "$to" --to "$from" reversed.pdf
check 1 --from 2020-03-01 --to 2020-03-02 empty.pdf
check 1 --from "$from" --to "$to" missing/report.pdf
touch plain
check 1 --from "$from" --to "$to" plain/report.pdf
for name in bad.pdf zone.pdf reversed.pdf empty.pdf missing plain/report.pdf; do
    [ ! -e "$name" ] || fail "$name was left behind"
done
ls -a | grep -q "\.tmp$" && fail "a temporary file was left behind"

# What stands at OUT: a link is written through (it stays a link, its target becomes the report,
# a missing target is made); a directory, a FIFO or a character device, met directly or through a
# link, is refused with exit 2 and left as it was.
echo "not a report" > target.pdf
ln -s target.pdf link.pdf
ln -s made.pdf dangling.pdf
for name in link.pdf dangling.pdf; do
    "$program" --sandbox sb report --from "$from" --to "$to" "$name" > /dev/null 2> err.txt ||
        fail "report through $name: $(cat err.txt)"
    [ -L "$name" ] || fail "$name is no longer a link"
done
for name in target.pdf made.pdf; do
    pdfinfo "$name" > /dev/null 2>&1 || fail "$name is not the report"
done
mkdir folder
mkfifo fifo
ln -s fifo fifo-link.pdf
devices=""
if mknod device c 1 3 2> /dev/null; then devices="device"; fi # as /dev/null, made here
for name in folder fifo fifo-link.pdf $devices; do
    check 2 --from "$from" --to "$to" "$name"
    grep -Eq "(is a directory|is a FIFO|is a character device).*not a file" err.txt ||
        fail "report $name: $(cat err.txt)"
done
[ -d folder ] && [ -z "$(ls folder)" ] || fail "the folder was changed"
[ -p fifo ] && [ -L fifo-link.pdf ] || fail "the FIFO or its link was replaced"
[ -z "$devices" ] || [ -c device ] || fail "the device was replaced"
ls -a | grep -q "\.tmp$" && fail "a temporary file was left behind"

# Days are cut and times read in the machine's zone (TZ), or in the one --time-zone names, and the
# page names it: a measurement at 23:30Z yesterday is on today's row in Berlin, at half past
# midnight (or one in summer), and on yesterday's at 6:30 PM in New York.
end=$(date -u -d 'yesterday 23:30' +%Y-%m-%dT%H:%M:%SZ)
"$program" --sandbox zones healthkit sync > /dev/null
"$program" --sandbox zones healthkit import --rr "$rr" --end "$end" > /dev/null || fail "zones import"
"$program" --sandbox zones healthkit sync > /dev/null || fail "zones sync"
zone_case() { # name, TZ, --time-zone or "", the zone the page names
    day=$(TZ="$4" date -d "$end" +%F)
    # An imported series keeps no count of intervals left out: "-".
    row="$(TZ="$4" date -d "$end" '+%b %-d, %Y %-I:%M %p') 78 63 -"
    if [ -n "$3" ]; then
        TZ="$2" "$program" --sandbox zones report --from "$day" --to "$day" --time-zone "$3" "$1.pdf" \
            > /dev/null 2> err.txt || fail "$1: $(cat err.txt)"
    else
        TZ="$2" "$program" --sandbox zones report --from "$day" --to "$day" "$1.pdf" \
            > /dev/null 2> err.txt || fail "$1: $(cat err.txt)"
    fi
    pdftotext -raw "$1.pdf" "$1.txt" || fail "$1: pdftotext"
    grep -q "^$row$" "$1.txt" || fail "$1: no row \"$row\": $(cat "$1.txt")"
    grep -q "^Time zone: $4$" "$1.txt" || fail "$1: the zone is not named: $(cat "$1.txt")"
}
zone_case berlin Europe/Berlin "" Europe/Berlin
zone_case new-york Europe/Berlin America/New_York America/New_York
utc_day=$(date -u -d "$end" +%F)
TZ=Europe/Berlin "$program" --sandbox zones report --from "$utc_day" --to "$utc_day" cut.pdf \
    > /dev/null 2>&1
[ $? -eq 1 ] || fail "the Berlin day before holds the measurement of 23:30Z"
exit 0
