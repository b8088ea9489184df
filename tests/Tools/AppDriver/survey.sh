#!/bin/sh
# The survey app script at the third session, two days after the first, over a sandbox holding
# measurements on three days with a "survey_url" offered in English: the dashboard's card opens
# the survey page, tracked once, and its cross closes it. The address is a port where nothing
# listens, so no request leaves the machine and the page stays white.
program="$1"
scripts="$2"
rr="$3"
defaults="$4"
test_name=survey
. "$(dirname "$0")/../seed-measurements.sh"
seed_measurements "$program" "$rr" sb
python3 - "$defaults" > remote.json <<'PY' || fail "remote settings"
import json, sys
document = json.load(open(sys.argv[1]))
document["organic"].update({"startup_measurement": "none",
                            "survey_url": "http://127.0.0.1:1/survey?form=1",
                            "allowed_locales_for_survey": ["en"]})
print(json.dumps(document))
PY
# The first session passes the onboarding and the consent.
"$program" app --sandbox sb --remote-config remote.json --step 'answer tracking allow' \
    --step 'tap "Continue"' --step 'tap "Continue"' --step 'tap "Continue"' \
    --step 'tap "Accept all"' --step 'tap "Continue"' --step 'wait 2' --step print > first.txt 2> err.txt ||
    fail "first session: $(cat err.txt)"
"$program" app --sandbox sb --remote-config remote.json --date "$(date -u -d '+2 days' +%Y-%m-%dT%H:%M:%SZ)" \
    --step print > second.txt 2> err.txt || fail "second session: $(cat err.txt)"
"$program" app --sandbox sb --remote-config remote.json \
    --date "$(date -u -d '+2 days 1 hour' +%Y-%m-%dT%H:%M:%SZ)" \
    --script "$scripts/survey.steps" > app.txt 2> err.txt || fail "app: $(cat err.txt)"
test -s survey.png || fail "no survey.png"
test "$(grep -c '^top: ' app.txt)" -eq 2 || fail "two prints: $(grep '^top: ' app.txt)"
grep '^top: ' app.txt | head -1 | grep -q '^top: SurveyViewController$' || fail "survey on top: $(head -1 app.txt)"
grep -q '^UILabel "Survey"' app.txt || fail "title: $(cat app.txt)"
grep '^top: ' app.txt | tail -1 | grep -q '^top: DashboardViewController$' || fail "closed: $(grep '^top: ' app.txt)"
analytics=sb/Library/Backend/analytics.jsonl
test "$(grep -c '"dashboard_survey_tapped"' "$analytics")" -eq 1 || fail "tracked: $(grep survey "$analytics")"
grep -q '"dashboard_survey_closed"' "$analytics" && fail "the page's close is not the card's"
exit 0
