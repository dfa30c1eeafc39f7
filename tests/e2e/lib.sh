# Helpers for the end-to-end tests: each test script sources this file with the path of
# the tervano binary as its first argument. Every script gets a private tmux server and a
# fresh temporary directory, so scripts can run side by side; both go away on exit.
set -euo pipefail

E2E_BIN=$(realpath "$1")
E2E_NAME=$(basename "${BASH_SOURCE[1]}" .sh)
E2E_SOCKET="tervano-$$-$E2E_NAME"
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tervano-e2e-XXXXXX")
E2E_TIMEOUT=${E2E_TIMEOUT:-10}
# The screen is drawn with box characters: tmux and the program must agree on UTF-8.
export LC_ALL=C.UTF-8
unset NO_COLOR ESCDELAY

e2e_cleanup() {
  tmux -L "$E2E_SOCKET" -f /dev/null kill-server 2>/dev/null || true
  # kill-server leaves the socket file behind.
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

tm() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The pane runs this: tervano in the foreground (its pid in tervano.pid), then its exit
# code into exit_code and the terminal settings it left into stty_after; the pane then
# stays open so the screen after the end can be looked at.
cat > "$E2E_DIR/pane.sh" <<'PANE'
#!/bin/sh
sh -c 'echo $$ > tervano.pid; exec "$0"' "$1"
echo "EXIT:$?" > exit_code
stty -a > stty_after
echo "SHELL-BACK"
exec sleep 100000
PANE

# The working directory of a session; tests put their fixture files there before start.
session_dir() {
  mkdir -p "$E2E_DIR/$1"
  echo "$E2E_DIR/$1"
}

# start_session NAME [COLUMNS ROWS [ENV...]]: starts tervano in a new session of the
# private server; ENV are arguments for env(1), such as NO_COLOR=1 or -u TERM.
start_session() {
  local name=$1 columns=${2:-80} rows=${3:-25}
  shift $(($# < 3 ? $# : 3))
  local dir command="env"
  dir=$(session_dir "$name")
  for word in "$@" sh "$E2E_DIR/pane.sh" "$E2E_BIN"; do command+=" $(printf '%q' "$word")"; done
  tm start-server \; set -g escape-time 0 \; set -g status off \; \
    set -g default-terminal tmux-256color \; \
    new-session -d -s "$name" -x "$columns" -y "$rows" -c "$dir" "$command"
}

# send_keys NAME KEY...: tmux key names (6, E, F1, Escape, C-c).
send_keys() {
  local name=$1
  shift
  tm send-keys -t "$name" "$@"
}

capture() { tm capture-pane -p -t "$1"; }
# With colours and attributes as escape sequences, for exact comparisons.
capture_styled() { tm capture-pane -p -e -t "$1"; }

# Polls until CONDITION (a command) succeeds or the time is up.
wait_until() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

screen_has() {
  local screen
  screen=$(capture "$1") || return 1
  [[ $screen == *"$2"* ]]
}
screen_lacks() { ! screen_has "$1" "$2"; }

show_screen() {
  echo "---- screen of $1 ----" >&2
  capture "$1" >&2 || true
  echo "----" >&2
}

wait_for_text() {
  wait_until screen_has "$1" "$2" || { show_screen "$1"; fail "text did not appear: $2"; }
}

wait_for_text_gone() {
  wait_until screen_lacks "$1" "$2" || { show_screen "$1"; fail "text did not go away: $2"; }
}

# Waits until two captures in a row are the same, so the program has finished drawing.
screen_settled() {
  local first second
  first=$(capture_styled "$1")
  sleep 0.1
  second=$(capture_styled "$1")
  [ "$first" = "$second" ]
}
wait_for_settled_screen() {
  wait_until screen_settled "$1" || { show_screen "$1"; fail "screen kept changing"; }
}

file_exists() { [ -s "$1" ]; }
wait_for_file() {
  wait_until file_exists "$1" || fail "file did not appear: $1"
}

# The exit code of tervano in session NAME, once it has ended.
exit_code_of() {
  local file
  file="$(session_dir "$1")/exit_code"
  wait_for_file "$file"
  sed -n 's/^EXIT://p' "$file"
}

tervano_pid() {
  local file
  file="$(session_dir "$1")/tervano.pid"
  wait_for_file "$file"
  cat "$file"
}

# Gone: no such process, or one that has ended and waits only to be reaped.
process_gone() {
  ! kill -0 "$1" 2>/dev/null || [ "$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null)" = Z ]
}

# The number of bytes process PID has read so far, its key input among them.
bytes_read() { sed -n 's/^rchar: //p' "/proc/$1/io"; }
read_more_than() { [ "$(bytes_read "$1")" -gt "$2" ]; }

# send_keys_read NAME KEY...: sends keys that show nothing and waits until tervano has
# read from its terminal, so what comes next happens after they were taken.
send_keys_read() {
  local name=$1 pid before
  shift
  pid=$(tervano_pid "$name")
  before=$(bytes_read "$pid")
  send_keys "$name" "$@"
  wait_until read_more_than "$pid" "$before" || fail "tervano did not read the keys $*"
}

# Waits until the screen with colours and attributes is exactly TEXT.
styled_screen_is() { [ "$(capture_styled "$1")" = "$2" ]; }
wait_for_styled_screen() {
  wait_until styled_screen_is "$1" "$2" || { show_screen "$1"; fail "$3"; }
}

pane_format() { tm display-message -p -t "$1" "$2"; }

# start_data_book NAME: tervano on a copy of the sample libraries and their type lists,
# once its intro page stands still.
start_data_book() {
  local dir data
  dir=$(session_dir "$1")
  data="$(dirname "${BASH_SOURCE[0]}")/../../data"
  cp "$data"/*.dat "$data"/*.SOR "$dir/"
  start_session "$1"
  wait_for_text "$1" "TERVANO - DATABASE"
  wait_for_settled_screen "$1"
}
