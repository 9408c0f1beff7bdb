#!/usr/bin/env bash
# Checks what an installed Quadrilo tells the system about itself, in a tree
# laid out as the prefix (cmake --install's, or a .deb's usr):
# - the AppStream metainfo and the desktop entry validate together
#   (appstreamcli validate-tree, pedantic, strict: nothing but the one note
#   the metainfo explains), and the desktop entry alone (desktop-file-validate);
# - the icon they name is there in every fixed size of the hicolor theme
#   (its index.theme), each a PNG of that size with a transparent ground,
#   and scalable, the SVG drawing the very PNGs at the sizes it draws to
#   whole pixels;
# - the copyright file is complete (script/licencas --verificar).
#
#   metadados.sh PREFIX_TREE SOURCE_DIR
set -euo pipefail
arvore=$1 fonte=$2

falha() {
    echo "FAIL: $*" >&2
    exit 1
}

id=io.github.quadrilo.Quadrilo
metainfo=$arvore/share/metainfo/$id.metainfo.xml entrada=$arvore/share/applications/$id.desktop
[ -f "$metainfo" ] || falha "no share/metainfo/$id.metainfo.xml"
[ -f "$entrada" ] || falha "no share/applications/$id.desktop"

# The notes the metainfo's comment gives a reason for: the first from every
# appstreamcli, the others from AppStream 1.0's (Debian 13 on) only. Any
# other note, even pedantic, fails, and so does any error.
explicadas='P cid-contains-uppercase-letter|W url-homepage-missing|I developer-name-tag-deprecated|I developer-info-missing'
# In the C locale: the verdict is read in appstreamcli's own words, which
# other locales translate, after a mark a UTF-8 locale draws as ✔ or ✘ and
# the C locale as ?.
relato=$(LC_ALL=C appstreamcli validate-tree --pedantic --no-net "$arvore" 2>&1) || true
grep -q '^[^ ]* Validation was successful\|^[^ ]* Validation failed' <<<"$relato" ||
    { echo "$relato" >&2; falha "appstreamcli validate-tree gave no verdict"; }
# Each note as "SEVERITY TAG" (a note reads "  W: ID:LINE: TAG ...").
notas=$(grep -E '^ *[EWIP]: ' <<<"$relato" || true)
[ "$(grep -c . <<<"$notas")" = "$(sed -nE 's/^ *([EWIP]): [^ ]*: ([a-z0-9-]+).*/\1 \2/p' <<<"$notas" | grep -c .)" ] ||
    { echo "$relato" >&2; falha "appstreamcli's notes are not read as SEVERITY: PLACE: TAG"; }
outras=$(sed -nE 's/^ *([EWIP]): [^ ]*: ([a-z0-9-]+).*/\1 \2/p' <<<"$notas" | grep -Evx "$explicadas" || true)
[ -z "$outras" ] || { echo "$relato" >&2; falha "appstreamcli notes what the metainfo does not explain: $outras"; }
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    falha "the metainfo does not launch $id.desktop"
desktop-file-validate "$entrada" || falha "desktop-file-validate rejects the desktop entry"
echo "ok: the metainfo and the desktop entry validate"

# The icon the desktop entry names, and any the metainfo names by theme name.
mapfile -t nomes < <({
    sed -n 's/^Icon=//p' "$entrada"
    sed -n 's|.*<icon type="stock">\(.*\)</icon>.*|\1|p' "$metainfo"
} | sort -u)
[ ${#nomes[@]} -gt 0 ] || falha "the desktop entry names no icon"
tema=/usr/share/icons/hicolor/index.theme
[ -f "$tema" ] || falha "no $tema (script/bootstrap test installs hicolor-icon-theme)"
mapfile -t tamanhos < <(sed -n 's/^Directories=//p' "$tema" | tr ',' '\n' | sed -n 's|^\([0-9]*\)x\1/apps$|\1|p')
[ ${#tamanhos[@]} -ge 9 ] || falha "$tema lists only ${#tamanhos[@]} fixed sizes of apps"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for nome in "${nomes[@]}"; do
    svg=$arvore/share/icons/hicolor/scalable/apps/$nome.svg
    [ -f "$svg" ] || falha "no scalable icon $nome.svg"
    for n in "${tamanhos[@]}"; do
        png=$arvore/share/icons/hicolor/${n}x$n/apps/$nome.png
        [ -f "$png" ] || falha "no ${n}x$n icon $nome.png"
        # Size, an alpha channel, and its corner (the ground) clear.
        tem=$(/usr/bin/identify -format '%m %wx%h %A %[fx:p{0,0}.a]' "$png")
        [ "$tem" = "PNG ${n}x$n Blend 0" ] || [ "$tem" = "PNG ${n}x$n True 0" ] ||
            falha "the ${n}x$n icon is not a ${n}x$n PNG with a transparent ground: $tem"
        if [ $((n % 16)) -eq 0 ]; then
            rsvg-convert -w "$n" -h "$n" "$svg" -o "$tmp/$n.png"
            difere=$(/usr/bin/compare -metric AE "$tmp/$n.png" "$png" null: 2>&1) || true
            [ "$difere" = 0 ] || falha "$nome.svg drawn at ${n}x$n differs from the PNG in $difere pixels"
        fi
    done
done
echo "ok: icon ${nomes[*]} in sizes ${tamanhos[*]} and scalable, transparent, the SVG drawing the PNGs"

"$fonte/script/licencas" --verificar "$arvore/share/doc/quadrilo/copyright"
