#!/usr/bin/env bash
# Crash test of a played game: the shopkeeper bot plays in whisker-sim while the process is
# killed with SIGKILL at a random moment, again and again, each time started again on the
# same data folder. After every kill `check-save` must find every file sound; after the
# last one the bot plays one more whole day and every end-of-day check must pass.
#
#   tools/killtest/botkill.sh SIM [KILLS]
#
# SIM is the built whisker-sim; KILLS defaults to 100. Exits 0 when every check passed.
set -euo pipefail

sim=${1:?usage: botkill.sh SIM [KILLS]}
kills=${2:-100}
dir=$(mktemp -d "${TMPDIR:-/tmp}/ws-botkill-XXXXXX")
trap 'rm -rf "$dir"' EXIT

for ((i = 1; i <= kills; i++)); do
  # Each run plays on from wherever the last one was killed, with a seed of its own, and
  # starts at the real time as a restarted game would (deliveries count on in between).
  "$sim" --quiet --data-dir "$dir" --seed "$i" --now "$(date -u +%Y-%m-%dT%H:%M:%S)" --bot --days 1000 \
    >/dev/null 2>"$dir/last-run.txt" &
  pid=$!
  # A random moment between 0.1 and 3.0 s after the start: the menu, the stocking, the
  # open shop and the day's end all get hit.
  sleep "$((RANDOM % 3)).$(printf '%03d' $((100 + RANDOM % 900)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! "$sim" check-save --data-dir "$dir" >"$dir/check.txt"; then
    echo "botkill: check-save failed after kill $i:" >&2
    grep -v '^ok\|^missing' "$dir/check.txt" >&2 || true
    exit 1
  fi
done

# The next day's checks still pass on what the kills left. Deliveries ordered in the killed
# runs may be due a good while ahead (a headless clock runs fast), so the two days get time.
if ! "$sim" --quiet --data-dir "$dir" --seed 0 --now "$(date -u +%Y-%m-%dT%H:%M:%S)" --bot --days 2 --seconds 9000 \
  --report "$dir/report.json" 2>"$dir/last-run.txt"; then
  echo "botkill: the days after the kills fail:" >&2
  cat "$dir/last-run.txt" >&2
  exit 1
fi
echo "botkill: $kills kills, check-save clean after each; the two days after them passed their checks"
