#!/bin/sh
# Installs the program to a temporary prefix, moves the installation elsewhere, and measures the
# bundled sample with it from another folder while the checkout and the build tree are hidden (a
# private mount namespace lays empty folders over them). The result must equal the build tree's.
#   installed-program.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/installed" > "$work/install.log"
mv "$work/installed" "$work/moved"
test -x "$work/moved/bin/vitalune"
test -f "$work/moved/share/vitalune/RemoteConfig/RemoteConfigDefaults.json"
test -f "$work/moved/share/vitalune/sample-recording.mkv"

XDG_DATA_HOME="$work/data-build" "$build/Tools/vitalune" measure --json > "$work/expected.json" \
    2> "$work/expected.log"

if ! unshare -m true 2>/dev/null; then
    echo "no private mount namespace here: the checkout cannot be hidden" >&2
    exit 77
fi
mkdir "$work/elsewhere"
cd "$work/elsewhere"
env -u VITALUNE_RESOURCES XDG_DATA_HOME="$work/data-installed" \
    unshare -m sh -c 'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && exec "$3" measure --json' \
    sh "$build" "$source" "$work/moved/bin/vitalune" > "$work/actual.json" 2> "$work/actual.log" ||
    { cat "$work/actual.log" >&2; exit 1; }

# Every record gets a new random id and is dated when it is taken; the rest is the same measurement.
grep -v -e '"id":' -e '"date":' "$work/expected.json" > "$work/expected-values.json"
grep -v -e '"id":' -e '"date":' "$work/actual.json" > "$work/actual-values.json"
cmp "$work/expected-values.json" "$work/actual-values.json"
grep -q '"interpretations"' "$work/actual.json"
test -d "$work/data-installed"
echo "installed program measured the sample as the build tree's did"
