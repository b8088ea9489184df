#!/bin/sh
# The community script over a fresh sandbox seeded with twelve posts, three polls and comments, on
# remote settings that start no measurement: the route opens the feed on the insights tab, the
# skeleton has given way to the seeded cards a second later, and the first card's like pill raises
# its count by one, keeps the post among the liked ones in the profile and adds 1 to its
# "likes_count" once. No text on screen reads as a key.
program="$1"
scripts="$2"
remote_defaults="$3"
documents="$4"
test_name=community
. "$(dirname "$0")/../seed-measurements.sh"
sed 's/"ads_shown": false$/"ads_shown": false, "startup_measurement": "none"/' "$remote_defaults" > remote.json
grep -q '"startup_measurement": "none"' remote.json || fail "remote settings"
"$program" app --date 2025-01-01T00:00:00Z --sandbox box --remote-config remote.json --documents "$documents" \
    --script "$scripts/community.steps" > out.txt 2> err.txt || fail "app: $(cat err.txt)"
awk '/^top: /{n++} {print > ("dump" n ".txt")}' out.txt
test -f dump2.txt || fail "two dumps expected: $(grep -c '^top: ' out.txt)"
for dump in dump1.txt dump2.txt; do
    head -n 1 "$dump" | grep -q '^top: CommunityViewController$' || fail "top: $(head -n 1 "$dump")"
done
test "$(grep -c '^UILabel "Seeded post [01][0-9]"' dump1.txt)" -ge 1 || fail "no seeded post shows"
grep -q '^UILabel "Community"' dump1.txt || fail "the title"
if grep -qE '^UI(Label|Button) "[a-z]+(_[a-z0-9]+)+"' dump1.txt; then fail "a raw key shows"; fi
# Each card as "<post number> <its like count>", in the order shown.
cards() {
    grep -A 2 '^UILabel "Seeded post' "$1" | awk -F'"' '/Seeded post/ {split($2, w, " "); post = w[3]}
        /#post.like/ {like = 1; next} like {print post, $2; like = 0}'
}
cards dump1.txt > before.txt
cards dump2.txt > after.txt
test -s before.txt || fail "no card with a like pill"
cut -d' ' -f1 before.txt > order1.txt
cut -d' ' -f1 after.txt > order2.txt
cmp -s order1.txt order2.txt || fail "the cards moved: $(tr '\n' ' ' < order1.txt) / $(tr '\n' ' ' < order2.txt)"
paste -d' ' before.txt after.txt | awk '$2 != $4' > changed.txt
test "$(wc -l < changed.txt)" -eq 1 || fail "one pill should change: $(cat changed.txt)"
read -r number old _ new < changed.txt
test "$new" -eq $((old + 1)) || fail "the pill read $old, then $new"
post="p$number"
stored=$(sqlite3 box/Library/Backend/documents.sqlite "select fields from FirestoreDocument where path = 'community/$post'")
echo "$stored" | grep -q "\"likes_count\":{\"d\":$new.0}" || fail "likes_count of $post: $stored"
liked=$(sqlite3 box/Documents/VitaluneUser.sqlite 'select likedListPostIDs from UserStorageObject')
test "$liked" = "[\"$post\"]" || fail "liked posts: $liked"
test -s feed.png && test -s feed-liked.png || fail "screenshots"
exit 0
