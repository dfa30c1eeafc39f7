#!/usr/bin/env bash
# The manual viewer data/Manual.com: shows manual.eng and manual.deu in the pager named
# by PAGER, falls back when that pager is missing, and refuses every other argument
# without handing it to a shell. $1 (the tervano binary) is not needed here.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/data/Manual.com" "$here/data/manual.eng" "$here/data/manual.deu" "$work/"
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

[ -x Manual.com ] || fail "Manual.com is not executable"

for manual in manual.eng manual.deu; do
  shown=$(PAGER=cat ./Manual.com "$manual" </dev/null) || fail "$manual: exit status"
  [ "$shown" = "$(cat "$manual")" ] || fail "$manual not shown whole"
done
# A pager with options is split into its words.
shown=$(PAGER="head -n 1" ./Manual.com manual.deu </dev/null) || fail "pager with options"
[ "$shown" = "TERVANO - HALBLEITER-DATENBANK" ] || fail "pager options: $shown"
# A missing pager falls back to another one; with no pager at all, cat shows the text.
shown=$(PAGER=no-such-pager PATH=/usr/bin:/bin ./Manual.com manual.eng </dev/null | head -n 1)
[ "$shown" = "TERVANO - SEMICONDUCTOR DATA BOOK" ] || fail "fallback pager: $shown"

touch secret
for bad in "" "manual.txt" "secret" "../manual.eng" "manual.eng;touch hacked" '$(touch hacked)' "-manual.eng"; do
  PAGER=cat ./Manual.com "$bad" >/dev/null 2>&1 </dev/null && fail "accepted '$bad'"
done
PAGER=cat ./Manual.com manual.eng manual.deu >/dev/null 2>&1 </dev/null && fail "accepted two arguments"
PAGER=cat ./Manual.com >/dev/null 2>&1 </dev/null && fail "accepted no argument"
[ ! -e hacked ] || fail "an argument reached a shell"

# Umlauts are UTF-8 in the manual texts.
grep -q "Hauptmenü" manual.deu || fail "manual.deu is not UTF-8"
echo PASS
