#!/usr/bin/env bash
# Plays the page in real browsers, Debian's own, driven by npm's drivers
# (puppeteer-core for Chromium and Firefox, selenium-webdriver for WebKit's
# MiniBrowser): no browser is downloaded.
#   tests/navegador/navegador.sh [chromium|firefox|webkit|medidas]... [-- CHECK...]
# With no browser named, all three. SITE (default build/web/site, which
# script/web builds) is the tree the zip holds. CHECK names some of jogo.mjs's
# checks (primeira, som, pegar, ...), for Chromium and Firefox.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(cd "$aqui/../.." && pwd)
site=${SITE:-$raiz/build/web/site}

navegadores=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case $1 in
    chromium | firefox | webkit | medidas) navegadores+=("$1") ;;
    *) echo "usage: tests/navegador/navegador.sh [chromium|firefox|webkit|medidas]... [-- CHECK...]" >&2; exit 2 ;;
    esac
    shift
done
[ "${1:-}" != -- ] || shift
[ ${#navegadores[@]} -gt 0 ] || navegadores=(chromium firefox webkit)

[ -f "$site/index.html" ] || { echo "FAIL: no page in $site: build it with script/web" >&2; exit 1; }
for programa in chromium firefox-esr WebKitWebDriver Xvfb xdotool node npm python3; do
    command -v "$programa" >/dev/null || { echo "FAIL: no $programa: script/bootstrap navegador installs it" >&2; exit 1; }
done

# npm's drivers as the lock file has them, installed again only when it
# changed (npm ci starts from nothing). Never a browser: puppeteer-core has
# none, and is told not to fetch one.
export PUPPETEER_SKIP_DOWNLOAD=1
(
    flock 9
    if ! cmp -s "$aqui/package-lock.json" "$aqui/node_modules/.quadrilo-lock.json"; then
        npm ci --prefix "$aqui" --no-audit --no-fund --loglevel=error
        cp "$aqui/package-lock.json" "$aqui/node_modules/.quadrilo-lock.json"
    fi
) 9>"$aqui/.npm.lock"

r=0
for n in "${navegadores[@]}"; do
    inicio=$SECONDS
    case $n in
    chromium | firefox) node "$aqui/jogo.mjs" "$n" "$site" "$@" || r=1 ;;
    webkit) node "$aqui/webkit.mjs" "$site" || r=1 ;;
    medidas) node "$aqui/medidas.mjs" "$site" || r=1 ;;
    esac
    echo "tests/navegador: $n: $((SECONDS - inicio)) s"
done
exit $r
