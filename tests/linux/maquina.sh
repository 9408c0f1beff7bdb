#!/usr/bin/env bash
# Every ELF file under a download's tree (the programs and the libraries it
# ships) is for one machine:
#   tests/linux/maquina.sh DIR x86_64|aarch64
# Fails naming each file for another machine, and when there is no ELF file
# at all.
set -euo pipefail
dir=$1 maquina=$2
declare -A em_file=([x86_64]='x86-64' [aarch64]='ARM aarch64')
quer=${em_file[$maquina]:?unknown machine $maquina}
n=0 erradas=()
while IFS= read -r -d '' f; do
    tipo=$(file -b "$f")
    [[ $tipo == ELF* ]] || continue
    n=$((n + 1))
    [[ $tipo == *", $quer,"* ]] || erradas+=("${f#"$dir"/}: $tipo")
done < <(find "$dir" -type f -print0)
[ $n -gt 0 ] || { echo "FAIL: no ELF file under $dir" >&2; exit 1; }
[ ${#erradas[@]} -eq 0 ] || { echo "FAIL: ${#erradas[@]} of $n ELF files under $dir are not for $maquina:" && printf '    %s\n' "${erradas[@]}"; } >&2
[ ${#erradas[@]} -eq 0 ] || exit 1
echo "$dir: all $n ELF files are for $maquina ($quer)"
