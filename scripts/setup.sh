#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its tools need, and the
# comma-decimal locale (de_DE.UTF-8) that the locale-independence tests switch to.
# Idempotent: quiet and quick when everything is present already.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build
  nlohmann-json3-dev libglm-dev libstb-dev
  libbullet-dev librecast-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl-dev libgl1-mesa-dri
  libimgui-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  sox
  locales
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests run number and date code under a comma-decimal locale.
has_locale() { locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; }
if ! has_locale; then
  echo "Generating locale: de_DE.UTF-8"
  if grep -qE '^[# ]*de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    $SUDO sed -i -E 's/^[# ]*(de_DE\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  else
    echo "de_DE.UTF-8 UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen --keep-existing >/dev/null
  if ! has_locale; then
    echo "error: could not generate the de_DE.UTF-8 locale" >&2
    exit 1
  fi
fi
