#!/usr/bin/env bash
# Measures the game's CPU use, as a share of one core, while it waits: 10 s at the title
# screen's key wait and the 2-second pause of the scroll screen. Under Xvfb, with OpenAL Soft's
# null back end. Usage: cpu_share.sh path/to/adventure
set -euo pipefail
binary=${1:?usage: cpu_share.sh path/to/adventure}
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display ALSOFT_DRIVERS=null "$binary" &
game=$!
ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
share_over() {
  local seconds=$1 before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v t=$((after - before)) -v s="$seconds" -v hz="$ticks_per_second" \
    'BEGIN { printf "%.1f %%\n", 100 * t / hz / s }'
}

sleep 3  # past the title tune, into the title screen's key wait
echo "waiting for a key, 10 s: $(share_over 10)"
DISPLAY=$display xdotool search --sync --name Untitled windowfocus --sync key x
echo "the scroll screen's 2-second pause: $(share_over 1.9)"
kill "$game"
