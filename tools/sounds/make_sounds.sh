#!/usr/bin/env bash
# Makes every sound of the game from nothing but sox's synthesiser, so that they can be
# remade or retuned at any time:
#
#   tools/sounds/make_sounds.sh [OUTPUT_FOLDER]      (default: assets/sounds)
#
# All files are mono 16-bit WAV at 22050 Hz. The two music loops are folded so that their
# reverb tails run on into their own beginnings: they loop without a seam. Runs are
# repeatable: the same script makes the same files, byte for byte.
set -euo pipefail

OUT=${1:-"$(cd "$(dirname "$0")/../.." && pwd)/assets/sounds"}
RATE=22050
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

tmpfile() { mktemp -p "$TMP" --suffix=.wav; }
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Frequency of a note name ("A4", "C#5", "Bb3").
hz() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ");
    letter = substr(n, 1, 1); rest = substr(n, 2); acc = "";
    if (substr(rest, 1, 1) == "#" || substr(rest, 1, 1) == "b") { acc = substr(rest, 1, 1); rest = substr(rest, 2); }
    for (i = 1; i <= 12; i++) if (names[i] == letter) semi = i - 1;
    if (acc == "#") semi++; if (acc == "b") semi--;
    midi = (rest + 1) * 12 + semi;
    printf "%.3f", 440 * exp(log(2) * (midi - 69) / 12);
  }'
}

gen() { local out=$1; shift; sox -R -q -n -r $RATE -c 1 -b 16 "$out" "$@"; }
silence() { gen "$1" trim 0 "$2"; }

# A partial that dies away like a struck bar: rings `decay` seconds (to about -100 dB),
# cut at `len` seconds.
tone() {
  local out=$1 f=$2 len=$3 decay=${4:-$3} wave=${5:-sine} raw
  raw=$(tmpfile)
  gen "$raw" synth "$decay" "$wave" "$f" gain -8 fade h 0.004 fade l 0 "$decay" "$decay"
  if awk "BEGIN { exit !($decay < $len) }"; then
    sox -R -q -G "$raw" "$out" pad 0 "$(calc "$len - $decay")"
  else
    sox -R -q -G "$raw" "$out" trim 0 "$len" fade t 0 "$len" 0.015
  fi
}

# Mixes files at full level each: mix OUT IN [IN...].
mix() {
  local out=$1; shift
  if [ $# -eq 1 ]; then cp "$1" "$out"; return; fi
  local args=()
  for f in "$@"; do args+=(-v 1 "$f"); done
  sox -R -q -G -m "${args[@]}" "$out"
}

# A file that starts `seconds` later.
later() { local out=$1 in=$2 s=$3; sox -R -q -G "$in" "$out" pad "$s" 0; }

# A bell or chime: a few inharmonic partials, the high ones dying first.
bell() {
  local out=$1 f=$2 len=$3 a b c d
  a=$(tmpfile); b=$(tmpfile); c=$(tmpfile); d=$(tmpfile)
  tone "$a" "$f" "$len" "$(calc "$len * 2.2")"
  tone "$b" "$(calc "$f * 2.0")" "$len" "$(calc "$len * 1.2")"
  tone "$c" "$(calc "$f * 3.01")" "$len" "$(calc "$len * 0.7")"
  tone "$d" "$(calc "$f * 4.17")" "$len" "$(calc "$len * 0.4")"
  local m; m=$(tmpfile)
  sox -R -q -G -m -v 0.55 "$a" -v 0.25 "$b" -v 0.13 "$c" -v 0.07 "$d" "$m"
  cp "$m" "$out"
}

# A plucked string note.
pluck() { local out=$1 note=$2 len=$3; gen "$out" synth "$len" pluck "$note" gain -8 fade h 0.003 "$len" 0.05; }

# Chimes in a row: chimes OUT STEP LEN NOTE... (each chime STEP seconds after the last).
chimes() {
  local out=$1 step=$2 len=$3; shift 3
  local parts=() i=0
  for note in "$@"; do
    local b l; b=$(tmpfile); l=$(tmpfile)
    bell "$b" "$(hz "$note")" "$len"
    later "$l" "$b" "$(calc "$i * $step")"
    parts+=("$l"); i=$((i + 1))
  done
  mix "$out" "${parts[@]}"
}

# A soft hummed note with vowel-like colour (tonal, no words): hum OUT FROM TO LEN.
hum() {
  local out=$1 from=$2 to=$3 len=$4
  gen "$out" synth "$len" sawtooth "$from:$to" sine mix "$from:$to" \
    gain -8 lowpass 1600 equalizer 750 1q +6 equalizer 1150 1.5q +4 tremolo 5.5 12 fade h 0.04 "$len" 0.12
}

# Finishes a sound: peak at `level` dB, a touch of room, written to OUT/<name>.wav.
finish() {
  local in=$1 name=$2 level=${3:--3} room=${4:-0}
  local tmp; tmp=$(tmpfile)
  if [ "$room" != 0 ]; then
    sox -R -q -G "$in" "$tmp" pad 0 0.35 reverb "$room" 50 40
  else
    cp "$in" "$tmp"
  fi
  sox -R -q "$tmp" -r $RATE -c 1 -b 16 "$OUT/$name.wav" gain -n "$level"
}

# --- interface clicks and keys -------------------------------------------------------

make_button_click() {
  local a b m; a=$(tmpfile); b=$(tmpfile); m=$(tmpfile)
  tone "$a" 1760 0.07 0.09
  gen "$b" synth 0.012 pinknoise gain -8 highpass 1800 fade l 0 0.012 0.012
  sox -R -q -G -m -v 0.8 "$a" -v 0.35 "$b" "$m"
  finish "$m" button_click -4
}

make_card_key() {
  local a; a=$(tmpfile)
  gen "$a" synth 0.11 square 1245 sine mix 1245 gain -8 lowpass 2600 fade h 0.004 0.11 0.025
  finish "$a" card_key -6
}

make_cash_note() {
  local a b m; a=$(tmpfile); b=$(tmpfile); m=$(tmpfile)
  gen "$a" synth 0.22 pinknoise gain -8 bandpass 3200 1.2q tremolo 38 60 fade h 0.02 0.22 0.16
  tone "$b" 620 0.06 0.08
  sox -R -q -G -m -v 0.9 "$a" -v 0.3 "$b" "$m"
  finish "$m" cash_note -5
}

make_money_tap() {
  local a b m; a=$(tmpfile); b=$(tmpfile); m=$(tmpfile)
  gen "$a" synth 0.04 brownnoise gain -8 lowpass 2200 fade l 0 0.04 0.04
  tone "$b" 880 0.06 0.07 triangle
  sox -R -q -G -m -v 0.8 "$a" -v 0.6 "$b" "$m"
  finish "$m" money_tap -4
}

make_scanner_beep() {
  local a; a=$(tmpfile)
  gen "$a" synth 0.13 sine 2350 gain -8 fade h 0.006 0.13 0.02
  finish "$a" scanner_beep -6
}

# --- money -------------------------------------------------------------------------

# One clink of a coin: high partials that die within a quarter second.
clink() {
  local out=$1 base=$2 len=${3:-0.3} a b c
  a=$(tmpfile); b=$(tmpfile); c=$(tmpfile)
  tone "$a" "$base" "$len" 0.35
  tone "$b" "$(calc "$base * 1.498")" "$len" 0.25
  tone "$c" "$(calc "$base * 2.003")" "$len" 0.18
  sox -R -q -G -m -v 0.5 "$a" -v 0.3 "$b" -v 0.2 "$c" "$out"
}

make_coin() {
  local a b b2 m; a=$(tmpfile); b=$(tmpfile); b2=$(tmpfile); m=$(tmpfile)
  clink "$a" 2637
  clink "$b" 2794
  later "$b2" "$b" 0.07
  mix "$m" "$a" "$b2"
  finish "$m" coin -4 15
}

make_buy() {
  local parts=() i=0
  for f in 2093 2349 2637 3136; do
    local c l; c=$(tmpfile); l=$(tmpfile)
    clink "$c" "$f" 0.35
    later "$l" "$c" "$(calc "$i * 0.06")"
    parts+=("$l"); i=$((i + 1))
  done
  local s sl m; s=$(tmpfile); sl=$(tmpfile); m=$(tmpfile)
  chimes "$s" 0.05 0.5 C7 E7
  later "$sl" "$s" 0.26
  mix "$m" "${parts[@]}" "$sl"
  finish "$m" buy -4 20
}

make_cash_register() {
  local k r1 r2 ring rl m; k=$(tmpfile); r1=$(tmpfile); r2=$(tmpfile); ring=$(tmpfile); rl=$(tmpfile); m=$(tmpfile)
  # "ka": the drawer's catch
  gen "$k" synth 0.07 brownnoise gain -8 lowpass 1400 fade l 0 0.07 0.07
  # "ching": two bright bells a hair apart
  bell "$r1" 1568 1.1
  bell "$r2" 2093 1.0
  sox -R -q -G -m -v 0.6 "$r1" -v 0.5 "$r2" "$ring"
  later "$rl" "$ring" 0.07
  sox -R -q -G -m -v 0.9 "$k" -v 1 "$rl" "$m"
  finish "$m" cash_register -3 20
}

make_wrong_amount() {
  local a b bl m; a=$(tmpfile); b=$(tmpfile); bl=$(tmpfile); m=$(tmpfile)
  gen "$a" synth 0.17 square 330 gain -8 lowpass 900 fade h 0.01 0.17 0.05
  gen "$b" synth 0.26 square 262 gain -8 lowpass 800 fade h 0.01 0.26 0.12
  later "$bl" "$b" 0.19
  mix "$m" "$a" "$bl"
  finish "$m" wrong_amount -7
}

# --- panels ------------------------------------------------------------------------

make_card_panel() {
  local w b bl m; w=$(tmpfile); b=$(tmpfile); bl=$(tmpfile); m=$(tmpfile)
  gen "$w" synth 0.3 pinknoise gain -8 highpass 600 lowpass 3000 fade h 0.17 0.3 0.13
  gen "$b" synth 0.1 sine 1661 gain -8 fade h 0.005 0.1 0.03
  later "$bl" "$b" 0.26
  sox -R -q -G -m -v 0.5 "$w" -v 0.7 "$bl" "$m"
  finish "$m" card_panel -5
}

make_cash_panel() {
  local s c cl m; s=$(tmpfile); c=$(tmpfile); cl=$(tmpfile); m=$(tmpfile)
  gen "$s" synth 0.26 brownnoise gain -8 lowpass 900 tremolo 22 40 fade h 0.05 0.26 0.08
  clink "$c" 2400 0.2
  later "$cl" "$c" 0.24
  sox -R -q -G -m -v 0.9 "$s" -v 0.5 "$cl" "$m"
  finish "$m" cash_panel -5
}

make_day_summary() {
  local a; a=$(tmpfile)
  gen "$a" synth 1.7 sine F4 sine mix A4 sine mix C5 sine mix F5 gain -8 fade h 0.45 1.7 0.9
  finish "$a" day_summary -6 40
}

# --- store sounds ------------------------------------------------------------------

make_shop_open() { local a; a=$(tmpfile); chimes "$a" 0.18 1.0 G5 C6; finish "$a" shop_open -4 30; }
make_shop_close() { local a; a=$(tmpfile); chimes "$a" 0.22 1.0 C6 G5; finish "$a" shop_close -4 30; }
make_door_bell() { local a; a=$(tmpfile); chimes "$a" 0.48 1.4 E5 C5; finish "$a" door_bell -3 35; }
make_collect() { local a; a=$(tmpfile); chimes "$a" 0.06 0.45 C6 E6 G6 C7; finish "$a" collect -4 25; }

make_task_complete() {
  local parts=() i=0
  for note in C5 E5 G5; do
    local p l; p=$(tmpfile); l=$(tmpfile)
    pluck "$p" "$note" 0.35
    later "$l" "$p" "$(calc "$i * 0.09")"
    parts+=("$l"); i=$((i + 1))
  done
  local b bl m; b=$(tmpfile); bl=$(tmpfile); m=$(tmpfile)
  bell "$b" "$(hz C6)" 0.6
  later "$bl" "$b" 0.27
  mix "$m" "${parts[@]}" "$bl"
  finish "$m" task_complete -4 25
}

make_box_pick() {
  local a b m; a=$(tmpfile); b=$(tmpfile); m=$(tmpfile)
  gen "$a" synth 0.12 brownnoise gain -8 lowpass 450 fade l 0 0.12 0.12
  tone "$b" 120 0.16 0.2
  sox -R -q -G -m -v 0.9 "$a" -v 0.7 "$b" "$m"
  finish "$m" box_pick -4
}

make_furniture_place() {
  local a b c m; a=$(tmpfile); b=$(tmpfile); c=$(tmpfile); m=$(tmpfile)
  tone "$a" 70 0.34 0.45
  gen "$b" synth 0.2 brownnoise gain -8 lowpass 320 fade l 0 0.2 0.2
  tone "$c" 210 0.12 0.14 triangle
  sox -R -q -G -m -v 0.9 "$a" -v 0.8 "$b" -v 0.3 "$c" "$m"
  finish "$m" furniture_place -3 12
}

# Steps on the shop floor: a soft heel thud and a short scuff, a little different each.
make_footsteps() {
  local i=0
  for spec in "380 0.10 150" "330 0.11 135" "420 0.09 160" "360 0.10 145"; do
    set -- $spec
    local a b m; a=$(tmpfile); b=$(tmpfile); m=$(tmpfile)
    gen "$a" synth "$2" brownnoise gain -8 lowpass "$1" fade h 0.004 "$2" "$(calc "$2 * 0.8")"
    tone "$b" "$3" 0.09 0.1
    sox -R -q -G -m -v 0.9 "$a" -v 0.5 "$b" "$m"
    finish "$m" "footstep_$i" -9
    i=$((i + 1))
  done
}

make_product_place() {
  local a; a=$(tmpfile)
  gen "$a" synth 0.08 sine 640:260 gain -8 fade h 0.003 0.08 0.05
  finish "$a" product_place -5
}

make_delivery_arrived() {
  # A friendly van horn: two short soft honks of a fifth.
  local a a2 m; a=$(tmpfile); a2=$(tmpfile); m=$(tmpfile)
  gen "$a" synth 0.16 square 349 square mix 523 gain -8 lowpass 1300 fade h 0.015 0.16 0.05
  later "$a2" "$a" 0.22
  mix "$m" "$a" "$a2"
  finish "$m" delivery_arrived -6 18
}

make_birds() {
  # Two birds: one sings rising three-note phrases, the other answers with a trill.
  local parts=()
  local starts=(0.10 0.95 2.30 3.05)
  for s in "${starts[@]}"; do
    local i=0
    for sweep in "3300:4300" "3600:4700" "3900:3300"; do
      local c l; c=$(tmpfile); l=$(tmpfile)
      gen "$c" synth 0.07 sine "$sweep" gain -8 fade h 0.01 0.07 0.03
      later "$l" "$c" "$(calc "$s + $i * 0.11")"
      parts+=("$l"); i=$((i + 1))
    done
  done
  for s in 1.55 3.70; do
    for i in 0 1 2 3 4 5; do
      local c l f; c=$(tmpfile); l=$(tmpfile)
      f=$([ $((i % 2)) -eq 0 ] && echo "5000:5600" || echo "5600:5000")
      gen "$c" synth 0.035 sine "$f" gain -8 fade h 0.005 0.035 0.012
      later "$l" "$c" "$(calc "$s + $i * 0.05")"
      parts+=("$l")
    done
  done
  local m pad; m=$(tmpfile); pad=$(tmpfile)
  silence "$pad" 4.3
  mix "$m" "$pad" "${parts[@]}"
  finish "$m" birds -8 30
}

make_thanks() {
  # "thank you" as a hummed falling two-note phrase, lower for men, higher for women.
  local name=$1 n1=$2 n2=$3 n3=$4 a b bl m
  a=$(tmpfile); b=$(tmpfile); bl=$(tmpfile); m=$(tmpfile)
  hum "$a" "$(hz "$n1")" "$(hz "$n2")" 0.2
  hum "$b" "$(hz "$n3")" "$(calc "$(hz "$n3") * 0.97")" 0.34
  later "$bl" "$b" 0.17
  mix "$m" "$a" "$bl"
  finish "$m" "$name" -6 15
}

# --- jingles -------------------------------------------------------------------------

make_game_start() {
  local parts=() i=0
  for note in C5 E5 G5 C6; do
    local p l; p=$(tmpfile); l=$(tmpfile)
    pluck "$p" "$note" 0.5
    later "$l" "$p" "$(calc "$i * 0.12")"
    parts+=("$l"); i=$((i + 1))
  done
  local c cl m; c=$(tmpfile); cl=$(tmpfile); m=$(tmpfile)
  gen "$c" synth 1.0 sine C5 sine mix E5 sine mix G5 sine mix C6 gain -8 fade h 0.02 1.0 0.7
  later "$cl" "$c" 0.48
  mix "$m" "${parts[@]}" "$cl"
  finish "$m" game_start -4 30
}

make_level_up() {
  local parts=() i=0
  for note in G4 C5 E5 G5; do
    local p l; p=$(tmpfile); l=$(tmpfile)
    gen "$p" synth 0.16 square "$note" sine mix "$note" gain -8 lowpass 2200 fade h 0.01 0.16 0.05
    later "$l" "$p" "$(calc "$i * 0.13")"
    parts+=("$l"); i=$((i + 1))
  done
  local c cl b bl m; c=$(tmpfile); cl=$(tmpfile); b=$(tmpfile); bl=$(tmpfile); m=$(tmpfile)
  gen "$c" synth 1.2 square C5 square mix E5 square mix G5 sine mix C6 gain -8 lowpass 2400 tremolo 6 15 fade h 0.02 1.2 0.8
  later "$cl" "$c" 0.52
  chimes "$b" 0.08 0.8 C7 G7
  later "$bl" "$b" 0.56
  sox -R -q -G -m -v 0.8 "${parts[0]}" -v 0.8 "${parts[1]}" -v 0.8 "${parts[2]}" -v 0.8 "${parts[3]}" -v 0.7 "$cl" -v 0.4 "$bl" "$m"
  finish "$m" level_up -3 30
}

make_day_end() {
  local a c cl m; a=$(tmpfile); c=$(tmpfile); cl=$(tmpfile); m=$(tmpfile)
  chimes "$a" 0.32 1.1 G5 E5 D5 C5
  gen "$c" synth 1.4 sine C4 sine mix E4 sine mix G4 gain -8 fade h 0.3 1.4 0.9
  later "$cl" "$c" 0.96
  sox -R -q -G -m -v 1 "$a" -v 0.5 "$cl" "$m"
  finish "$m" day_end -4 40
}

# --- music ---------------------------------------------------------------------------

# A track of notes one after another: track OUT BEAT INSTRUMENT "NOTE:BEATS ..." ("r" rests).
track() {
  local out=$1 beat=$2 instrument=$3 notes=$4 parts=()
  for item in $notes; do
    local note=${item%%:*} beats=${item##*:} len f
    len=$(calc "$beat * $beats")
    f=$(tmpfile)
    if [ "$note" = r ]; then
      silence "$f" "$len"
    else
      case $instrument in
        pluck) gen "$f" synth "$len" pluck "$note" gain -8 fade h 0.004 "$len" 0.06 ;;
        bell) bell "$f" "$(hz "$note")" "$len" ;;
        bass) gen "$f" synth "$len" sine "$note" sine mix "$(calc "$(hz "$note") * 2")" \
                gain -8 fade h 0.02 "$len" "$(calc "$len * 0.5")" ;;
        *) echo "unknown instrument $instrument" >&2; exit 1 ;;
      esac
    fi
    parts+=("$f")
  done
  sox -R -q -G "${parts[@]}" "$out"
}

# Soft chords, one per bar: pads OUT BAR "C4,E4,G4 ..." (slow swell in and out).
pads() {
  local out=$1 bar=$2 chords=$3 parts=()
  for chord in $chords; do
    local f args=() first=1
    f=$(tmpfile)
    for note in ${chord//,/ }; do
      if [ $first = 1 ]; then args+=(sine "$note"); first=0; else args+=(sine mix "$note"); fi
    done
    gen "$f" synth "$bar" "${args[@]}" gain -8 fade h "$(calc "$bar * 0.3")" "$bar" "$(calc "$bar * 0.35")"
    parts+=("$f")
  done
  sox -R -q -G "${parts[@]}" "$out"
}

# Mixes the tracks (file:volume ...), adds a room and folds the room's tail back onto the
# start, so that the end runs into the beginning without a seam.
loop_mix() {
  local name=$1 length=$2; shift 2
  local args=() dry wet body tail loop
  for t in "$@"; do args+=(-v "${t##*:}" "${t%%:*}"); done
  dry=$(tmpfile); wet=$(tmpfile); body=$(tmpfile); tail=$(tmpfile); loop=$(tmpfile)
  sox -R -q -G -m "${args[@]}" "$dry" trim 0 "$length" lowpass 4200
  sox -R -q -G "$dry" "$wet" pad 0 4 reverb 45 60 70
  sox -R -q -G "$wet" "$body" trim 0 "$length"
  sox -R -q -G "$wet" "$tail" trim "$length"
  sox -R -q -G -m -v 1 "$body" -v 1 "$tail" "$loop" trim 0 "$length"
  sox -R -q "$loop" -r $RATE -c 1 -b 16 "$OUT/$name.wav" gain -n -4
}

make_music_menu() {
  # 80 beats a minute, eight bars of four: 24 seconds. F - C - Dm - Bb, twice.
  local beat=0.75 bar=3 p m b
  p=$(tmpfile); m=$(tmpfile); b=$(tmpfile)
  pads "$p" $bar "F3,A3,C4 C3,E3,G3 D3,F3,A3 Bb2,D3,F3 F3,A3,C4 C3,E3,G3 D3,F3,A3 Bb2,D3,F3"
  track "$m" $beat pluck "A4:1 C5:1 F5:1 C5:1  G4:1 C5:1 E5:1 G5:1  F4:1 A4:1 D5:1 A4:1  D4:1 F4:1 Bb4:1 D5:1
                          A4:1 C5:1 F5:1 A5:1  G5:1 E5:1 C5:1 E5:1  D5:1 F5:1 A5:1 F5:1  D5:2 Bb4:1 F4:1"
  track "$b" $beat bass "F2:2 F2:2 C2:2 C2:2 D2:2 D2:2 Bb1:2 Bb1:2 F2:2 F2:2 C2:2 C2:2 D2:2 D2:2 Bb1:2 Bb1:2"
  loop_mix music_menu 24 "$p:0.35" "$m:0.8" "$b:0.45"
}

make_music_gameplay() {
  # 90 beats a minute, twelve bars of four: 32 seconds. C - Am - F - G, three times, with a
  # bell melody over a plucked pattern.
  local beat bar p a m b
  beat=$(calc "60 / 90"); bar=$(calc "$beat * 4")
  p=$(tmpfile); a=$(tmpfile); m=$(tmpfile); b=$(tmpfile)
  local chords="C4,E4,G4 A3,C4,E4 F3,A3,C4 G3,B3,D4"
  pads "$p" "$bar" "$chords $chords $chords"
  local arp="C4:0.5 G4:0.5 E4:0.5 G4:0.5 C5:0.5 G4:0.5 E4:0.5 G4:0.5
             A3:0.5 E4:0.5 C4:0.5 E4:0.5 A4:0.5 E4:0.5 C4:0.5 E4:0.5
             F3:0.5 C4:0.5 A3:0.5 C4:0.5 F4:0.5 C4:0.5 A3:0.5 C4:0.5
             G3:0.5 D4:0.5 B3:0.5 D4:0.5 G4:0.5 D4:0.5 B3:0.5 D4:0.5"
  track "$a" "$beat" pluck "$arp $arp $arp"
  track "$m" "$beat" bell "r:4 r:4 r:4 r:4
                           E5:1.5 G5:0.5 C6:1 G5:1  A5:1.5 G5:0.5 E5:2  F5:1 A5:1 C6:1 A5:1  G5:3 r:1
                           E5:1 D5:1 C5:1 E5:1  C5:1.5 D5:0.5 E5:2  A4:1 C5:1 F5:1 E5:1  D5:2 B4:1 D5:1"
  track "$b" "$beat" bass "C2:4 A1:4 F1:4 G1:4 C2:4 A1:4 F1:4 G1:4 C2:4 A1:4 F1:4 G1:4"
  loop_mix music_gameplay 32 "$p:0.25" "$a:0.55" "$m:0.5" "$b:0.45"
}

# --- all of them -------------------------------------------------------------------------

make_button_click
make_card_key
make_cash_note
make_money_tap
make_scanner_beep
make_coin
make_buy
make_cash_register
make_wrong_amount
make_card_panel
make_cash_panel
make_day_summary
make_shop_open
make_shop_close
make_door_bell
make_collect
make_task_complete
make_box_pick
make_furniture_place
make_product_place
make_footsteps
make_delivery_arrived
make_birds
make_thanks thanks_male G3 E3 C3
make_thanks thanks_female E4 C4 A3
make_game_start
make_level_up
make_day_end
make_music_menu
make_music_gameplay

echo "sounds written to $OUT"
