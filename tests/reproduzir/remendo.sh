#!/usr/bin/env bash
# The check of reproducible builds catches a difference and says where: the
# Windows zip built twice, the second time with a stamp of the day and hour of
# the build compiled into the game (carimbo.patch), is reported different,
# with quadrilo.exe as the one file in it that differs and the stamp among the
# strings that differ.
#   tests/reproduzir/remendo.sh
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
saida=$(mktemp)
trap 'rm -f "$saida"' EXIT
falha() {
    sed 's/^/    /' "$saida" >&2
    echo "FAIL: $*" >&2
    exit 1
}

if "$raiz/script/reproduzir" --windows --remendo "$raiz/tests/reproduzir/carimbo.patch" >"$saida" 2>&1; then
    falha "script/reproduzir found the zips the same, one of them built with carimbo.patch"
fi
grep -Eq '^FAIL: the builds differ: quadrilo-[0-9.]+-win64\.zip$' "$saida" ||
    falha "script/reproduzir failed, but not on the zips differing"
diferentes=$(grep -E '^  quadrilo-[0-9.]+-win64\.zip: .* differs$' "$saida" || true)
if [ "$(wc -l <<<"$diferentes")" != 1 ] || [[ $diferentes != *": quadrilo.exe differs" ]]; then
    falha "the files it names as differing are not quadrilo.exe alone: ${diferentes:-none}"
fi
grep -Eq '^      > built on [A-Z][a-z]{2} [ 0-9]{2} [0-9]{4} at [0-9:]{8}$' "$saida" ||
    falha "the strings that differ do not show the stamp"
echo "ok: the stamp planted in the second build is found: $(grep -m1 '^      > built on' "$saida" | sed 's/^ *> //'), in quadrilo.exe"
