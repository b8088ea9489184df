#!/bin/sh
# The heart-health report app script over a sandbox holding four measurements of the last nine
# days: the report screen's "Export" is tracked, the report is generated without blood pressure,
# and the share sheet's "Save" leaves a PDF of one page in the sandbox's "Shared" folder.
program="$1"
scripts="$2"
rr="$3"
test_name=heart-health-report
. "$(dirname "$0")/../seed-measurements.sh"
seed_measurements "$program" "$rr" sb
"$program" app --sandbox sb --script "$scripts/heart-health-report.steps" --step print > app.txt 2> err.txt ||
    fail "app: $(cat err.txt)"
test -s heart-health-report.png && test -s heart-health-report-share.png || fail "screenshots"
analytics=sb/Library/Backend/analytics.jsonl
grep -n -m 1 '"Export_report_tapped"' "$analytics" | cut -d: -f1 > order.txt
grep -n -m 1 '"Report_generated"' "$analytics" | cut -d: -f1 >> order.txt
test "$(wc -l < order.txt)" -eq 2 && sort -n -c order.txt 2> /dev/null || fail "events: $(cat "$analytics")"
grep '"Report_generated"' "$analytics" | grep '"bp":false' | grep -q '"success":true' ||
    fail "generated: $(grep Report_generated "$analytics")"
test "$(grep -c '"Report_generated"' "$analytics")" -eq 1 || fail "more than one report generated"
pdf=sb/Shared/Heart_health_report.pdf
test -s "$pdf" || fail "no saved report: $(ls -R sb/Shared 2>&1)"
pdftotext -raw "$pdf" text.txt || fail "pdftotext"
grep -q "^Heart health report$" text.txt || fail "title: $(cat text.txt)"
grep -q "^Included data: Heart rate, HRV$" text.txt || fail "included data: $(cat text.txt)"
grep -q "^1 / 1$" text.txt || fail "page number: $(cat text.txt)"
exit 0
