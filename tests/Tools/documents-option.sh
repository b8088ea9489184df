#!/bin/sh
# `vitalune app --documents FILE`: a seed is stored before the app launches; a seed with a bad
# path, a bad escape, no JSON or nesting too deep exits 2 naming the culprit, and the documents
# stored before stay exactly as they were.
# Arguments: the program.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

cat > good.json <<'JSON'
{ "courses/doc1": { "id": "c1", "order": 1, "rating": { "$double": 4.5 } },
  "courses/it's \"quoted\"; DROP TABLE x": { "created": { "$timestamp": 1700000000 },
                                            "owner": { "$ref": "users/u1" } } }
JSON
"$program" --sandbox box app --documents good.json --step print > /dev/null 2> err.txt ||
    fail "a good seed: $(cat err.txt)"
store=box/Library/Backend/documents.sqlite
[ -s "$store" ] || fail "no store at $store"
before=$(cksum < "$store")

check() { # file, expected message
    "$program" --sandbox box app --documents "$1" --step print > /dev/null 2> err.txt
    status=$?
    [ $status -eq 2 ] || fail "$1: status $status"
    grep -qF -- "$2" err.txt || fail "$1: $(cat err.txt)"
    [ "$(cksum < "$store")" = "$before" ] || fail "$1 changed the stored documents"
}
printf '{ "courses": { "id": "c1" } }' > path.json
check path.json 'the document "courses": not a document path'
printf '{ "courses/a": { "created": { "$timestmp": 1 } } }' > escape.json
check escape.json 'field "created": unknown escape "$timestmp"'
printf '{ "courses/a": { "score": { "$double": "nan" } } }' > double.json
check double.json 'field "score": "$double" takes a number'
printf '{ "courses/a": ' > broken.json
check broken.json 'broken.json is not JSON'
awk 'BEGIN { printf "{ \"courses/a\": { \"deep\": "; for (i = 0; i < 30000; i++) printf "[";
             for (i = 0; i < 30000; i++) printf "]"; printf " } }" }' > deep.json
check deep.json 'deep.json nests deeper than 256 levels'
exit 0
