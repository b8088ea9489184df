#!/bin/sh
# The files a data folder keeps beside it and what a killed run leaves. The health database's file
# and its lock are the owner's alone (600). A data folder whose parent its owner may not write
# (run as "nobody" when the test runs as root): a launch that imports nothing takes no lock and
# runs; an import keeps the health data in the folder and a sync reads it; an existing
# "<folder>.health.json" beside it is still read. A launch removes the temporary files a killed
# write left, of the stores as of the health database, once they are old enough to be no running
# peer's, and `report` removes the export folders a killed report left in the temporary folder.
# Arguments: the program, an RR file.
set -u
program=$1
rr=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
end=$(date -u -d '-6 hours' +%Y-%m-%dT%H:%M:%SZ)
mode() { stat -c %a "$1"; }

# The health database's files.
"$program" --sandbox w/box healthkit import --rr "$rr" --end "$end" > /dev/null || fail "import"
[ "$(mode w/box.health.json)" = 600 ] || fail "the health data is $(mode w/box.health.json)"
[ "$(mode w/box.health.json.lock)" = 600 ] || fail "its lock is $(mode w/box.health.json.lock)"

# What a killed write left: old leftovers go, a fresh one (a peer's write in progress) stays.
touch -d '-2 minutes' w/box.health.json.tmp w/box.health.json.tmp-1631082187 \
    w/box/Library/System/clock.json.tmp-1631082187
touch w/box.health.json.tmp-1631082188
"$program" --sandbox w/box app --step print > /dev/null 2>&1 || fail "app over w/box"
for left in w/box.health.json.tmp w/box.health.json.tmp-1631082187 \
    w/box/Library/System/clock.json.tmp-1631082187; do
    [ -e "$left" ] && fail "$left stayed"
done
[ -e w/box.health.json.tmp-1631082188 ] || fail "a peer's write in progress was removed"

# Export folders a killed report left: old ones go, a running one stays.
mkdir -p tmp/vitalune-report-AAAAAA tmp/vitalune-report-BBBBBB tmp/vitalune-report-other
touch -d '-1 hour' tmp/vitalune-report-AAAAAA tmp/vitalune-report-other
TMPDIR=$work/tmp "$program" --sandbox w/box report --from 2000-01-01 --to 2099-12-31 r.pdf > /dev/null 2>&1
[ -e tmp/vitalune-report-AAAAAA ] && fail "a killed report's folder stayed"
[ -e tmp/vitalune-report-BBBBBB ] || fail "a running report's folder was removed"
[ -e tmp/vitalune-report-other ] || fail "a folder of another name was removed"
[ "$(ls tmp | grep -c '^vitalune-report-')" -eq 2 ] || fail "report left: $(ls tmp)"

# A data folder whose parent its owner may not write.
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv > /dev/null || { echo "SKIP: running as root without setpriv"; exit 0; }
    person() { setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"; }
    # A checkout in a folder only root may enter (mktemp -d's 700) is out of the other user's reach.
    person test -r "$program" ||
        { echo "SKIP: the program is out of reach of user nobody"; exit 0; }
    mkdir -p par/box par/old
    cp w/box.health.json par/old.health.json
    chown nobody par/box par/old par/old.health.json
else
    person() { "$@"; }
    mkdir -p par/box par/old
    cp w/box.health.json par/old.health.json
    chmod 0555 par
fi
person "$program" app --sandbox par/box --step print > out.txt 2> err.txt
status=$?
[ $status -eq 0 ] || fail "app in par/box: status $status: $(cat err.txt)"
grep -q "^top: " out.txt || fail "app printed no screen: $(cat out.txt)"
grep -q "lock" err.txt && fail "app: $(cat err.txt)"
person "$program" --sandbox par/box healthkit import --rr "$rr" --end "$end" > out.txt 2> err.txt ||
    fail "import into par/box: $(cat err.txt)"
grep -q "^1 added" out.txt || fail "import into par/box: $(cat out.txt)"
[ -e par/box.health.json ] && fail "the health data was made beside par/box"
[ "$(mode par/box/Library/System/health.json)" = 600 ] || fail "the health data in par/box is not 600"
person "$program" --sandbox par/box healthkit sync > out.txt 2> err.txt ||
    fail "sync of par/box: $(cat err.txt)"
grep -q "^1 new measurement" out.txt || fail "sync of par/box: $(cat out.txt)"
person "$program" --sandbox par/old healthkit sync > out.txt 2> err.txt ||
    fail "sync of par/old: $(cat err.txt)"
grep -q "^1 new measurement" out.txt || fail "par/old.health.json was not read: $(cat out.txt)"
[ -e par/old/Library/System/health.json ] && fail "par/old's health data moved into it"
person "$program" --sandbox par/box app --reinstall --step print > /dev/null 2>&1 ||
    fail "a reinstall of par/box"
person "$program" --sandbox par/box healthkit import --rr "$rr" --end "$end" > out.txt 2> err.txt
grep -q "^0 added, 1 already there" out.txt || fail "a reinstall lost the health data: $(cat out.txt err.txt)"

# A data folder of another user's, which this one may neither read nor write: each command says so
# once, and nothing first of a clock it could not read.
if [ "$(id -u)" -eq 0 ]; then
    "$program" --sandbox theirs measure --intervals 40 > /dev/null 2>&1 || fail "measure into theirs"
    for command in "measure --intervals 40" "app --step print" "healthkit sync"; do
        # shellcheck disable=SC2086
        person "$program" --sandbox theirs $command > out.txt 2>&1
        grep -q "cannot write the data folder $work/theirs: permission denied" out.txt ||
            fail "$command in theirs: $(cat out.txt)"
        grep -q "SystemState" out.txt && fail "$command in theirs: $(cat out.txt)"
    done
    person "$program" --sandbox theirs healthkit import --rr "$rr" --end "$end" > out.txt 2>&1 &&
        fail "an import into theirs went through"
    grep -q "cannot write the health data $work/theirs.health.json\|cannot write the health data $work/theirs/" out.txt ||
        fail "import into theirs: $(cat out.txt)"
    grep -q "SystemState" out.txt && fail "import into theirs: $(cat out.txt)"
fi
chmod 0755 par
exit 0
