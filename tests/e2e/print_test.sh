#!/usr/bin/env bash
# The look-up from the shell: no terminal, TERM unset, output through a pipe, exit codes,
# -C for another directory, and no library touched.
source "$(dirname "$0")/lib.sh"
DATA="$(dirname "$0")/../../data"

out="$E2E_DIR/out.txt"
env -u TERM "$E2E_BIN" -C "$DATA" --print 7400 </dev/null 2>"$E2E_DIR/err" | cat >"$out"
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "7400 not found exactly: $(cat "$E2E_DIR/err")"
grep -qx ' Requested semiconductor ............: 7400' "$out" || fail "no data sheet: $(cat "$out")"
grep -q '╔══════▄══════╗' "$out" || fail "no pinout drawing: $(cat "$out")"
grep -q "PART1 INPUT 'A'  ═╣ 1         14╠═ POWER 'Vcc'" "$out" || fail "pin row 1 of the 7400"
! grep -q $'\e' "$out" || fail "escape sequences in the text"
! grep -q ' $' "$out" || fail "trailing blanks"
[ ! -s "$E2E_DIR/err" ] || fail "error output: $(cat "$E2E_DIR/err")"

german=$(env -u TERM "$E2E_BIN" -C "$DATA" --german -p 7400 </dev/null)
[[ $german == *" Funktion :"* ]] || fail "no German sheet: $german"

set +e
candidates=$(env -u TERM "$E2E_BIN" -C "$DATA" -p 74LS0 </dev/null)
status=$?
set -e
[ "$status" -eq 1 ] || fail "74LS0 should exit 1, got $status"
grep -q '^74LS00  *TTL  *NAND' <<<"$candidates" || fail "no candidate lines: $candidates"

set +e
missing_err=$(env -u TERM "$E2E_BIN" -C "$DATA" -p NOSUCHTYPE9 2>&1 >/dev/null </dev/null)
status=$?
set -e
[ "$status" -eq 1 ] || fail "a missing type should exit 1, got $status"
[ "$missing_err" = "tervano: NOSUCHTYPE9: no such type in the libraries" ] || fail "message: $missing_err"

set +e
"$E2E_BIN" --no-such-option >/dev/null 2>&1 </dev/null
status=$?
set -e
[ "$status" -eq 2 ] || fail "a bad option should exit 2, got $status"

two=$(env -u TERM "$E2E_BIN" -C "$DATA" -p 7400 -p BC547 </dev/null)
[[ $two == *$'\n\n'" Function :    NPN-TRANSISTOR"* ]] || fail "second type not after a blank line: $two"

# -C with fixture libraries, and nothing written there.
lib=$(session_dir lib)
printf "'TX1'\r\n'TEST-BAUTEIL'\r\n\$ 1\r\n%%DIL\r\n#2\r\nPOWER 'GND'\r\nPOWER 'Vcc'\r\n" >"$lib/ANALOG.dat"
before=$(ls -l --time-style=full-iso "$lib")
env -u TERM "$E2E_BIN" -C "$lib" -p TX1 </dev/null | grep -q 'Stored semiconductor ...............: TX1' ||
  fail "fixture part not printed from -C"
[ "$before" = "$(ls -l --time-style=full-iso "$lib")" ] || fail "the look-up changed the directory"
# -C for the full-screen program too: started elsewhere, it finds the fixture part.
wrapper="$E2E_DIR/tervano-in-lib"
printf '#!/bin/sh\nexec %q -C %q\n' "$E2E_BIN" "$lib" >"$wrapper"
chmod +x "$wrapper"
E2E_BIN="$wrapper" start_session fullscreen
wait_for_text fullscreen "<SPACE KEY>"
send_keys fullscreen Space
wait_for_text fullscreen "Enter directly the type"
send_keys fullscreen T X 1 Enter
wait_for_text fullscreen "Stored semiconductor ...............: TX1"
send_keys fullscreen E
[ "$(exit_code_of fullscreen)" = 0 ] || fail "the full-screen program did not end cleanly"
echo "print: all checks passed"
