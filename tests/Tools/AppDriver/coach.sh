#!/bin/sh
# The coach app script over a fresh sandbox, with the coach on, the built-in defaults' suggested
# questions and the coach function's address at its stand-in. The tab shows the welcome block,
# the suggested questions' heading and the field's placeholder; the typed question goes without
# its trailing blanks, the picked one as it stands, one request each with both headers; both are
# answered, tracked and stored (four lines).
# A relaunch shows the four in date order; "Start New Chat?" OK empties the chat and the store,
# and a relaunch stays empty. A 429 shows "The AI Chat is unavailable", keeps the question with the
# notice under it and stores nothing.
program="$1"
scripts="$2"
remote_defaults="$3"
standin="$4"
test_name=coach
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none", "chats_testing": "ai"/' \
    "$remote_defaults" > remote.json
# The suggested questions are the built-in defaults' own.
grep -q '"chats_testing": "ai"' remote.json && grep -q '"ai_coach_popular"' remote.json || fail "remote settings"

serve() {
    rm -f url.txt
    "$standin" "$@" > url.txt 2> requests.txt &
    standin_pid=$!
    # The stand-in prints its address once it listens; give up when it ends first or after 30 s.
    waited=0
    while ! test -s url.txt; do
        kill -0 "$standin_pid" 2> /dev/null || fail "the coach stand-in ended: $(cat requests.txt)"
        waited=$((waited + 1))
        test "$waited" -le 600 || { kill "$standin_pid"; fail "the coach stand-in gave no address"; }
        sleep 0.05
    done
    VITALUNE_COACH_URL=$(cat url.txt)
    export VITALUNE_COACH_URL
}
stop_serving() { kill "$standin_pid"; wait "$standin_pid" 2> /dev/null; }
app() { "$program" app --sandbox box --remote-config remote.json --date 2025-01-01T00:00:00Z "$@"; }
stored() { sqlite3 box/Documents/AICoach.sqlite "select senderIndex || ' ' || message from AICoachChatItemDB order by date"; }

serve
app --script "$scripts/coach.steps" > out.txt 2> err.txt || { stop_serving; fail "app: $(cat err.txt)"; }
stop_serving
awk '/^top: /{n++} {print > ("dump" n ".txt")}' out.txt
test -f dump4.txt || fail "four dumps expected: $(grep -c '^top: ' out.txt)"
for text in "Welcome to the AI Coach" "Popular questions:" "Type a message..."; do
    grep -q "^UILabel \"$text\"" dump1.txt || fail "no \"$text\""
done
grep -q '^UILabel "Vitalune AI Coach"' dump1.txt && fail "the header shows before the chat starts"
grep -q '^UILabel "Vitalune AI Coach"' dump4.txt || fail "no header over the chat"
test "$(wc -l < requests.txt)" -eq 2 || fail "two requests expected: $(cat requests.txt)"
head -1 requests.txt | grep -q '"body":"{\\n  \\"message\\": \\"How do I sleep better?\\",' || fail "typed body: $(head -1 requests.txt)"
grep -c '"accept":"application/json","body":".*","contentType":"application/json","method":"POST","target":"/coach/SendMsgToChatAI"' requests.txt |
    grep -qx 2 || fail "method, path or headers: $(cat requests.txt)"
picked=$(sed -n 2p requests.txt | sed 's/.*\\"message\\": \\"\([^\\]*\)\\".*/\1/')
grep -q "^UILabel \"$picked\"" dump1.txt || fail "picked \"$picked\""
analytics=box/Library/Backend/analytics.jsonl
test "$(grep -c '"Chat_question_sent","parameters":{"type":"custom"}' "$analytics")" -eq 1 || fail "custom: $(grep Chat_ "$analytics")"
test "$(grep -c '"Chat_question_sent","parameters":{"type":"premade"}' "$analytics")" -eq 1 || fail "premade"
test "$(grep -c '"Chat_answer_received","parameters":{"cost":0.5,"total":10}' "$analytics")" -eq 2 || fail "answers: $(grep Chat_answer "$analytics")"
expected=$(printf '0 How do I sleep better?\n1 How do I sleep better?\n0 %s\n1 %s' "$picked" "$picked")
test "$(stored)" = "$expected" || fail "stored lines: $(stored)"

# Relaunched, the chat comes back in date order; a reset empties screen and store for good.
serve
app --step 'tap #tab.aicoach' --step print --step 'tap #coach.reset' --step print --step 'tap "OK"' \
    --step print > again.txt 2> err.txt || { stop_serving; fail "relaunch: $(cat err.txt)"; }
stop_serving
awk '/^top: /{n++} {print > ("again" n ".txt")}' again.txt
# The picked question's chip comes first in the column, before the bubbles.
order=$(grep -o '^UILabel "\(How do I sleep better?\|'"$picked"'\)"' again1.txt | sed 's/^UILabel //' | tr '\n' '|')
test "$order" = "\"$picked\"|\"How do I sleep better?\"|\"How do I sleep better?\"|\"$picked\"|\"$picked\"|" ||
    fail "order after the relaunch: $order"
grep -q '^alert: "Start New Chat?"' again2.txt || fail "no new-chat alert: $(grep '^alert' again2.txt)"
grep -q '^UILabel "How do I sleep better?"' again3.txt && fail "the chat is still shown after the reset"
test -z "$(stored)" || fail "lines stored after the reset: $(stored)"
test "$(grep -c '"Chat_reset_tapped"' "$analytics")" -eq 1 || fail "reset events"
serve
app --step 'tap #tab.aicoach' --step print > empty.txt 2> err.txt || { stop_serving; fail "after reset: $(cat err.txt)"; }
stop_serving
grep -q '^UILabel "How do I sleep better?"' empty.txt && fail "the reset chat came back"

# Over capacity: the notice, the question kept with the notice under it, nothing stored.
serve 429
app --step 'tap #tab.aicoach' --step 'type "Why?" into #coach.input' --step 'tap #coach.send' \
    --step print > limit.txt 2> err.txt || { stop_serving; fail "429: $(cat err.txt)"; }
stop_serving
grep -q '^alert: "The AI Chat is unavailable"' limit.txt || fail "no limit alert: $(grep '^alert' limit.txt)"
grep -q '^UILabel "Why?"' limit.txt || fail "the refused question is gone"
grep -A 3 '^UILabel "Why?"' limit.txt | grep -q '^UILabel "The chat is over capacity' ||
    fail "no notice under the refused question: $(grep -A 3 '^UILabel "Why?"' limit.txt)"
test -z "$(stored)" || fail "lines stored after a 429: $(stored)"
grep -q '"Chat_limit_reached","parameters":{"type":"limit"}' "$analytics" || fail "limit event"
exit 0
