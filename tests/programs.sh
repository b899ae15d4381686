#!/usr/bin/env bash
# The two programs as a user meets them: their refusals, the game in a real window, the window of a
# start that cannot go on, and what playtest says of its memory.
#   programs.sh BIN refusals|window|failure_window|memory
set -euo pipefail
bin=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAILED: $1" >&2
  tail -n 20 log >&2
  exit 1
}

# refuses STATUS TEXT COMMAND...: the command ends with that status and one line that says why.
refuses() {
  local wanted=$1 text=$2 status=0
  shift 2
  "$@" >/dev/null 2>log </dev/null || status=$?
  [[ $status == "$wanted" && $(wc -l <log) == 1 ]] && grep -qi -- "$text" log ||
    fail "$* ended with $status"
}

# logged TEXT [FILE]: waits for the text to appear in the log.
logged() {
  for _ in $(seq 1200); do
    grep -q -- "$1" "${2:-log}" && return
    sleep 0.1
  done
  fail "the log never said $1"
}

refusals() {
  echo '{"sever": "https://example.com"}' >typo.json
  touch file
  refuses 2 'bogus' "$bin/tessaly" --bogus
  refuses 2 'WxH' "$bin/tessaly" --size 750
  refuses 2 'sever' "$bin/playtest" --data-dir data --config typo.json
  refuses 2 'missing.json' "$bin/playtest" --data-dir data --config missing.json
  refuses 1 'file/data' "$bin/playtest" --data-dir file/data
  refuses 1 'display' env -u DISPLAY -u WAYLAND_DISPLAY "$bin/tessaly" --data-dir data

  mkfifo script
  "$bin/playtest" --data-dir data <script >first 2>&1 &
  game=$!
  exec 3>script
  echo stats >&3
  logged frames first
  refuses 1 'another' "$bin/playtest" --data-dir data
  echo 'tap Nothing' >&3
  if wait "$game"; then fail 'a failed line went unnoticed'; fi
  game=
  logged 'tap Nothing: No visible node' first
}

window() {
  "$bin/tessaly" --data-dir data --size 375x667 2>log &
  game=$!
  logged 'State_GamePrepared'
  local id
  id=$(xdotool search --onlyvisible --name '^Tessaly$')

  # The opening screen takes the clicks for as long as it fades.
  for _ in $(seq 200); do
    xdotool mousemove --window "$id" 187 622 click 1 sleep 0.3
    grep -q DailyUpdateViewShown log && break
  done
  logged DailyUpdateViewShown

  xdotool windowfocus "$id"
  for _ in $(seq 200); do
    xdotool key Escape sleep 0.3
    grep -q Application.Quit log && break
  done
  logged Application.Quit
  wait "$game" || fail "the game ended with $?"
  game=
}

# A start that cannot go on says why in a window that fits the screen, which is 1,024 pixels wide,
# even when the reason names a data folder whose path is 169 characters long.
failure_window() {
  local folder
  folder=$work/$(printf 'd%.0s' $(seq 120))
  mkdir -p "$folder"
  touch "$folder/file"
  folder=$folder/file/$(printf 'e%.0s' $(seq 200))
  folder=${folder:0:169}
  "$bin/tessaly" --data-dir "$folder" 2>log &
  game=$!
  local info=
  for _ in $(seq 600); do
    info=$(xwininfo -name "Tessaly can't start" 2>/dev/null) && break
    kill -0 "$game" 2>/dev/null || fail 'the start ended without a window'
    sleep 0.1
  done
  [[ -n $info ]] || fail 'no window said why'
  local id x width screen
  id=$(sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")
  x=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  width=$(sed -n 's/.*Width: *\([0-9]*\).*/\1/p' <<<"$info")
  screen=$(xwininfo -root | sed -n 's/.*Width: *\([0-9]*\).*/\1/p')
  ((x >= 0 && x + width <= screen)) || fail "the window lies from x = $x to $((x + width)) of $screen"
  xdotool key --window "$id" Return 2>/dev/null
  local status=0
  wait "$game" || status=$?
  game=
  ((status == 1)) || fail "the failed start ended with $status"
}

# The peak memory that playtest reports is its own: a parent that held much more, and then gave its
# process over to playtest by exec, must not show in it.
memory() {
  local held=400 peak
  peak=$(perl -e 'vec(my $held, shift() << 20, 8) = 1; exec @ARGV or die "exec: $!"' \
    "$held" "$bin/playtest" --data-dir data <<<stats 2>log |
    sed -n 's/.*"peakRssMb":\([0-9.]*\).*/\1/p')
  [[ -n $peak ]] || fail 'stats gave no peak'
  awk -v peak="$peak" -v held="$held" 'BEGIN { exit !(peak > 10 && peak < held) }' ||
    fail "the peak of $peak MB is not the game's own"
}

"$2"
