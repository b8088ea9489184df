#!/bin/sh
# A data folder the program may not write, as a person who is not root meets it (run as "nobody"
# when the test runs as root, which any permission lets through). A store file made read-only in a
# writable folder: `measure`, `history --delete` and `healthkit sync` exit 2 saying the folder
# cannot be written, store and remove nothing, and the sync's series is imported once the file is
# writable again. A folder made read-only: `history` still lists, in every form; every command that
# writes exits 2 naming the folder and "permission denied", none stops with a schema message. A
# store that refuses a write once opened (here a trigger): no command says it stored or removed
# what it did not, and the sync's anchor stays before the series it could not store. A read-only
# folder holding a measurement store of an earlier schema: `history` and `report` read it as it
# stands, and its file is left byte for byte.
# Arguments: the program, an RR file, a measurement store of schema version 6 with two measurements.
set -u
program=$1
rr=$2
olderStore=$3
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2> /dev/null; rm -rf "$work"' EXIT
chmod 0755 "$work"
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv > /dev/null || { echo "SKIP: running as root without setpriv"; exit 0; }
    chown nobody "$work"
    person() { setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"; }
    # A checkout in a folder only root may enter (mktemp -d's 700) is out of the other user's reach.
    person test -r "$program" || { echo "SKIP: the program is out of reach of user nobody"; exit 0; }
else
    person() { "$@"; }
fi
vitalune() { person "$program" "$@"; }
# Exit status, standard output in out.txt and standard error in err.txt of one run as the person.
run() {
    vitalune "$@" > out.txt 2> err.txt
    status=$?
}
noSchemaStop() {
    grep -q "schema .* changed" err.txt && fail "$1: a false reason: $(cat err.txt)"
    [ $status -eq 134 ] && fail "$1: aborted"
    return 0
}
stored() { vitalune --sandbox "$1" history --csv | tail -n +2 | wc -l; }

# One measurement in a folder of the person's own.
run --sandbox d measure --intervals 40
[ $status -eq 0 ] || fail "first measure: $status $(cat err.txt)"
id=$(vitalune --sandbox d history --csv | sed -n 2p | cut -d, -f1)
[ -n "$id" ] || fail "no stored id"
end=$(date -u -d '-12 hours' +%Y-%m-%dT%H:%M:%SZ)
vitalune --sandbox d healthkit sync > /dev/null 2>&1
vitalune --sandbox d healthkit import --rr "$rr" --end "$end" > /dev/null || fail "import"

# The measurement store's file read-only, its folder writable.
store=d/Documents/HRVHealthVariability.sqlite
chmod 0400 "$store"
run --sandbox d measure --intervals 40
[ $status -eq 2 ] || fail "measure into a read-only store: status $status: $(cat err.txt)"
grep -q "cannot write the data folder $work/d: permission denied" err.txt || fail "measure: $(cat err.txt)"
grep -q "Saved measurement" out.txt err.txt && fail "measure said it saved"
run --sandbox d history --delete "$id"
[ $status -eq 2 ] || fail "delete from a read-only store: status $status"
grep -q "cannot write the data folder $work/d: permission denied" err.txt || fail "delete: $(cat err.txt)"
grep -q "Removed measurement" out.txt err.txt && fail "delete said it removed"
run --sandbox d healthkit sync
[ $status -eq 2 ] || fail "sync into a read-only store: status $status"
grep -q "new measurement" out.txt && fail "sync reported a measurement: $(cat out.txt)"
chmod 0600 "$store"
[ "$(stored d)" -eq 1 ] || fail "the read-only store changed: $(stored d) measurements"
run --sandbox d healthkit sync
[ $status -eq 0 ] && grep -q "^1 new measurement" out.txt || fail "the series was never imported: $(cat out.txt)"
[ "$(stored d)" -eq 2 ] || fail "after the sync: $(stored d) measurements"

# The whole folder read-only.
cp -a d ro
chmod -R a-w ro
for form in "" --json --csv; do
    run --sandbox ro history $form
    [ $status -eq 0 ] || fail "history $form of a read-only folder: status $status: $(cat err.txt)"
    grep -q "$id" out.txt || fail "history $form does not list $id"
done
for command in "history --delete $id" "measure --intervals 40" "healthkit sync" "app --step print"; do
    # shellcheck disable=SC2086
    run --sandbox ro $command
    noSchemaStop "$command"
    [ $status -eq 2 ] || fail "$command in a read-only folder: status $status: $(cat err.txt)"
    grep -q "cannot write the data folder $work/ro: permission denied" err.txt || fail "$command: $(cat err.txt)"
done
run --sandbox ro report --from 2000-01-01 --to 2099-12-31 report.pdf
noSchemaStop report
# A report only reads the data folder: it is composed outside it and written to OUT.
[ $status -eq 0 ] || fail "report from a read-only folder: status $status: $(cat err.txt)"
test -s report.pdf || fail "report from a read-only folder wrote no PDF"

# A read-only folder whose measurement store is of an earlier schema.
mkdir -p older/Documents
cp "$olderStore" older/Documents/HRVHealthVariability.sqlite
chmod -R a+rX,a-w older
for form in "" --json --csv; do
    run --sandbox older history $form
    [ $status -eq 0 ] || fail "history $form of an older read-only store: status $status: $(cat err.txt)"
    for measurement in 1746D22D-BD0A-4DAF-8E97-0CB76DC8188C F0908112-FE64-4EF9-A89A-8E59958F0764; do
        grep -q "$measurement" out.txt || fail "history $form of an older store does not list $measurement"
    done
done
run --sandbox older report --from 2000-01-01 --to 2099-12-31 older-report.pdf
[ $status -eq 0 ] || fail "report from an older read-only store: status $status: $(cat err.txt)"
grep -q "(2 measurements)" out.txt || fail "report from an older store: $(cat out.txt)"
cmp -s "$olderStore" older/Documents/HRVHealthVariability.sqlite || fail "the older store was changed"
[ "$(ls -A older/Documents)" = HRVHealthVariability.sqlite ] || fail "files made: $(ls -A older/Documents)"

# Stores that open but refuse the write.
command -v sqlite3 > /dev/null || { echo "SKIP: no sqlite3 for the refused writes"; exit 0; }
refuse() { # store, table, event
    person sqlite3 "d/Documents/$1.sqlite" \
        "CREATE TRIGGER refuse BEFORE $3 ON $2 BEGIN SELECT RAISE(ABORT, 'the disk is full'); END;" ||
        fail "no trigger"
}
allow() { person sqlite3 "d/Documents/$1.sqlite" "DROP TRIGGER refuse;"; }
refuse HRVHealthVariability HealthVariabilityDB INSERT
run --sandbox d measure --intervals 40
[ $status -eq 2 ] || fail "a refused save: status $status"
grep -q "was not saved to .*: the disk is full" err.txt || fail "a refused save: $(cat err.txt)"
grep -q "Saved measurement" out.txt err.txt && fail "a refused save said it saved"
vitalune --sandbox d healthkit import --rr "$rr" --end "$(date -u -d '-6 hours' +%Y-%m-%dT%H:%M:%SZ)" > /dev/null
run --sandbox d healthkit sync
[ $status -eq 2 ] || fail "a refused sync: status $status"
grep -q "1 new measurement not stored: .*the disk is full" err.txt || fail "a refused sync: $(cat err.txt)"
allow HRVHealthVariability
[ "$(stored d)" -eq 2 ] || fail "a refused write stored: $(stored d) measurements"
run --sandbox d healthkit sync
[ $status -eq 0 ] && grep -q "^1 new measurement" out.txt || fail "the refused series was lost: $(cat out.txt)"
refuse HRVHealthVariability HealthVariabilityDB DELETE
run --sandbox d history --delete "$id"
[ $status -eq 2 ] || fail "a refused deletion: status $status"
grep -q "was not removed: .*the disk is full" err.txt || fail "a refused deletion: $(cat err.txt)"
allow HRVHealthVariability
vitalune --sandbox d history --csv | grep -q "$id" || fail "the refused deletion removed $id"
exit 0
