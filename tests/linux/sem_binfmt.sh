#!/usr/bin/env bash
# On a machine that cannot run arm64 programs, asking for the arm64
# downloads fails at once, in one line that says why and how to get there,
# and makes nothing. Simulated: each command runs in a user namespace with
# a binfmt_misc of its own, empty, where no handler can be registered (its
# register file is /dev/null), as in a container; the kernel then finds no
# handler for arm64 programs there.
#   tests/linux/sem_binfmt.sh
# Exits 77 (skipped) where the kernel gives no namespace a binfmt_misc of its
# own (before Linux 6.7): there the machine's handlers would still be seen.
set -uo pipefail
cd "$(dirname "$0")/../.."

sem_binfmt() {
    unshare --user --map-root-user --mount --fork /bin/sh -c '
        b=/proc/sys/fs/binfmt_misc
        mount -t binfmt_misc binfmt_misc $b 2>/dev/null && mount --bind /dev/null $b/register || exit 77
        [ ! -e $b/qemu-aarch64 ] || exit 77
        exec "$@"' sh "$@"
}

sem_binfmt true
[ $? = 77 ] && { echo "skipped: this kernel gives no namespace a binfmt_misc of its own"; exit 77; }
falhas=0
antes=$(ls -l --time-style=+%s.%N build/package 2>/dev/null)
for comando in "script/package --arm64" "script/package --arm64 --check" "script/linux --arm64"; do
    # shellcheck disable=SC2086
    saida=$(sem_binfmt $comando 2>&1 >/dev/null)
    r=$?
    if [ $r = 0 ]; then
        echo "FAIL: $comando succeeded without a binfmt handler for arm64" >&2
    elif [ "$(grep -c . <<<"$saida")" != 1 ]; then
        echo "FAIL: $comando did not say why in one line: $saida" >&2
    elif ! grep -q 'cannot run arm64 programs.*install qemu-user-static' <<<"$saida"; then
        echo "FAIL: $comando said: $saida" >&2
    else
        echo "ok: $comando exits $r: $saida"
        continue
    fi
    falhas=$((falhas + 1))
done
[ "$(ls -l --time-style=+%s.%N build/package 2>/dev/null)" = "$antes" ] || {
    echo "FAIL: build/package changed" >&2
    falhas=$((falhas + 1))
}
[ $falhas = 0 ]
