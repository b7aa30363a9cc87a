#!/usr/bin/env bash
# Installs, from Debian's packages, everything needed to build, run and test Kolmexa4.
# Safe to run again: it only calls apt when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev libwxsqlite3-3.2-dev wx3.2-i18n
  libsqlite3-dev sqlite3
  gettext
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev fonts-liberation2
  xvfb xauth x11-utils xdotool imagemagick
  poppler-utils qpdf libxml2-utils
  dpkg-dev lintian file
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
