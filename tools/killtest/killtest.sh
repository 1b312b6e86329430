#!/usr/bin/env bash
# Kill test of the save files: a writer process saves the store's files in a loop and is
# killed with SIGKILL at a random moment, again and again; after every kill each save file
# must be one whole generation (the old file or the new one), never torn, never older, and
# after the game's start all files must be of the same generation.
#
#   tools/killtest/killtest.sh WRITER [KILLS]
#
# WRITER is the built ws-killtest-writer; KILLS defaults to 200. Exits 0 when every check
# passed.
set -euo pipefail

writer=${1:?usage: killtest.sh WRITER [KILLS]}
kills=${2:-200}
dir=$(mktemp -d "${TMPDIR:-/tmp}/ws-killtest-XXXXXX")
trap 'rm -rf "$dir"' EXIT

# The writer runs long enough to get going before it is killed.
"$writer" write "$dir" >/dev/null 2>&1 &
sleep 0.3
kill -KILL $! 2>/dev/null || true
wait $! 2>/dev/null || true
"$writer" check "$dir"

for ((i = 1; i <= kills; i++)); do
  mode=""
  ((i % 2 == 0)) && mode=sync
  "$writer" write "$dir" $mode >/dev/null 2>&1 &
  pid=$!
  # A random moment between 20 and 120 ms after the start.
  sleep "0.$(printf '%03d' $((20 + RANDOM % 100)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! "$writer" check "$dir"; then
    echo "killtest: a save file was torn after kill $i" >&2
    exit 1
  fi
  # The game starting again completes a generation the kill cut short.
  if ! "$writer" start "$dir" >/dev/null 2>"$dir/start.txt"; then
    echo "killtest: the files are of different generations after kill $i and a start" >&2
    cat "$dir/start.txt" >&2
    exit 1
  fi
done

generations=$(awk '{ print $2 }' "$dir/killtest-state.txt" | sort -n | head -1)
leftovers=$(find "$dir/MobileStore" -type f ! -name '*.json' | wc -l)
echo "killtest: $kills kills, every file whole after each; $generations generations of the oldest file, $leftovers leftover temporary files"
# The next start of the game clears what the killed writes left.
if ! "$writer" start "$dir"; then
  echo "killtest: a temporary file survived the next start" >&2
  exit 1
fi
