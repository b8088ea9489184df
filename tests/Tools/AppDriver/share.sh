#!/bin/sh
# The share app script over a fresh install: the sheet over the first result shows its title, the
# three targets and the tag-us line with the app's handle; "... more" is tracked with the
# measurement card's name, and the share sheet's "Save" leaves the card's picture, 326 x 311 pt at
# the default phone's scale of 3; the close button brings back the result.
program="$1"
scripts="$2"
test_name=share
. "$(dirname "$0")/../seed-measurements.sh"
"$program" app --date 2025-01-01T00:00:00Z --sandbox sb --script "$scripts/share.steps" > app.txt 2> err.txt ||
    fail "app: $(cat err.txt)"
test -s share.png && test -s share-sheet.png || fail "screenshots"
grep '^top: ' app.txt > tops.txt
sed -n 1p tops.txt | grep -qx 'top: ShareViewController' || fail "no share screen: $(cat tops.txt)"
sed -n 2p tops.txt | grep -qx 'top: HRVResultViewController' || fail "not closed: $(cat tops.txt)"
for text in 'SHARE' 'Share to stories' 'Share as a post' '... more' \
    'Tag us @vitalune.app in your stories and we will share them with everyone.'; do
    grep -qF "\"$text\"" app.txt || fail "no \"$text\" on the sheet"
done
analytics=sb/Library/Backend/analytics.jsonl
test "$(grep -c '"name":"Share_more_tapped","parameters":{"card":"summary"}' "$analytics")" -eq 1 ||
    fail "events: $(grep Share_ "$analytics")"
png=sb/Shared/Image.png
test -s "$png" || fail "no saved picture: $(ls -R sb/Shared 2>&1)"
# The width and height of the PNG header, big-endian, after the signature and the chunk's head.
size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
test "$size" = "978x933" || fail "picture size $size"
exit 0
