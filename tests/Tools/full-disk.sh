#!/bin/sh
# A data folder on a full disk (a 1 MB tmpfs, mounted when the test runs as root): a command that
# would store says the disk is full and exits 2, storing nothing and saying no schema changed;
# `history` lists what is stored meanwhile, in every form; once there is room again the next
# measurement is stored beside the first.
# Arguments: the program.
set -u
program=$1
[ "$(id -u)" -eq 0 ] || { echo "SKIP: mounting a small disk needs root"; exit 0; }
work=$(mktemp -d)
disk=$work/disk
mkdir "$disk"
mount -t tmpfs -o size=1m tmpfs "$disk" 2> /dev/null || { rmdir "$disk" "$work"; echo "SKIP: no tmpfs mount"; exit 0; }
trap 'umount "$disk"; rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
run() {
    "$program" --sandbox "$disk/box" "$@" > out.txt 2> err.txt
    status=$?
}
run measure --intervals 40
[ $status -eq 0 ] || fail "first measure: $status $(cat err.txt)"
id=$("$program" --sandbox "$disk/box" history --csv | sed -n 2p | cut -d, -f1)
[ -n "$id" ] || fail "no stored id"
dd if=/dev/zero of="$disk/filler" bs=1k count=2048 2> /dev/null
for command in "measure --intervals 40" "healthkit sync" "app --step print"; do
    # shellcheck disable=SC2086
    run $command
    [ $status -eq 2 ] || fail "$command on a full disk: status $status: $(cat err.txt)"
    grep -q "cannot write the data folder $disk/box: the disk is full" err.txt || fail "$command: $(cat err.txt)"
    grep -q "schema .* changed\|disk I/O error" err.txt && fail "$command: a false reason: $(cat err.txt)"
done
for form in "" --json --csv; do
    run history $form
    [ $status -eq 0 ] || fail "history $form on a full disk: status $status: $(cat err.txt)"
    grep -q "$id" out.txt || fail "history $form does not list $id"
done
rm "$disk/filler"
run measure --intervals 40
[ $status -eq 0 ] || fail "measure with room again: $status $(cat err.txt)"
[ "$("$program" --sandbox "$disk/box" history --csv | tail -n +2 | wc -l)" -eq 2 ] || fail "not two measurements"
exit 0
