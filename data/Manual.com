#!/bin/sh
# The manual viewer that Tervano starts for keys 8, B, I and M: shows manual.eng or
# manual.deu from the current directory in the user's pager and returns when the user
# leaves it. No other file is shown.
case "$#:${1-}" in
  1:manual.eng | 1:manual.deu) ;;
  *)
    echo "usage: Manual.com manual.eng | manual.deu" >&2
    exit 2
    ;;
esac

manual="./$1"
if [ ! -r "$manual" ]; then
  echo "Manual.com: $1 is missing in $(pwd)" >&2
  exit 1
fi

# The manuals are UTF-8 text.
LESSCHARSET=${LESSCHARSET:-utf-8}
export LESSCHARSET

# PAGER may carry options ("less -R"), so it is split into words, but never globbed.
set -f
pager=${PAGER:-less}
pager_program=${pager%% *}
if [ -n "$pager_program" ] && command -v "$pager_program" >/dev/null 2>&1; then
  $pager "$manual"
elif command -v less >/dev/null 2>&1; then
  less "$manual"
elif command -v more >/dev/null 2>&1; then
  more "$manual"
else
  cat "$manual"
  printf '%s' "-- Enter --"
  if [ -r /dev/tty ]; then read -r _ </dev/tty; else read -r _; fi
fi
