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
test "$(grep -c '^UILabel "Seeded post [01][0-9]"' dump1.txt)" -ge 2 || fail "seeded posts: $(grep -c 'Seeded post' dump1.txt)"
grep -q '^UILabel "Community"' dump1.txt || fail "the title"
if grep -qE '^UI(Label|Button) "[a-z]+(_[a-z0-9]+)+"' dump1.txt; then fail "a raw key shows"; fi
if grep -q '^PlaceholderShimmerView' dump1.txt; then fail "the skeleton stays"; fi
# The first card: its title, then its like pill and the pill's count.
title=$(grep -m 1 '^UILabel "Seeded post' dump1.txt | cut -d'"' -f2)
count() { grep -A 1 -m 1 '^BouncingButton #post.like' "$1" | tail -n 1 | cut -d'"' -f2; }
before=$(count dump1.txt)
after=$(count dump2.txt)
test "$after" -eq $((before + 1)) || fail "the pill read $before, then $after"
grep -m 1 '^UILabel "Seeded post' dump2.txt | grep -q "\"$title\"" || fail "the liked card moved"
post="p$(echo "$title" | cut -d' ' -f3)"
stored=$(sqlite3 box/Library/Backend/documents.sqlite "select fields from FirestoreDocument where path = 'community/$post'")
echo "$stored" | grep -q "\"likes_count\":{\"d\":$after.0}" || fail "likes_count of $post: $stored"
liked=$(sqlite3 box/Documents/VitaluneUser.sqlite 'select likedListPostIDs from UserStorageObject')
test "$liked" = "[\"$post\"]" || fail "liked posts: $liked"
test -s feed.png && test -s feed-liked.png || fail "screenshots"
exit 0
