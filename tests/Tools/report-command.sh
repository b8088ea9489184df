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
check 2 --from "$to" --to "$from" reversed.pdf
check 1 --from 2020-03-01 --to 2020-03-02 empty.pdf
check 1 --from "$from" --to "$to" missing/report.pdf
touch plain
check 1 --from "$from" --to "$to" plain/report.pdf
for name in bad.pdf reversed.pdf empty.pdf missing plain/report.pdf; do
    [ ! -e "$name" ] || fail "$name was left behind"
done
ls -a | grep -q "\.tmp$" && fail "a temporary file was left behind"
exit 0
