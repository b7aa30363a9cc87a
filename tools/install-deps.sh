#!/usr/bin/env bash
# Installs, from Debian's packages, everything needed to build, run and test Kolmexa4.
# Safe to run again: it only calls apt when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev libwxsqlite3-3.2-dev wx3.2-i18n
  libsqlite3-dev sqlite3 libexpat1-dev
  gettext locales
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfontconfig-dev zlib1g-dev fonts-liberation2
  libcurl4-openssl-dev curl
  xvfb xauth x11-utils xdotool imagemagick
  poppler-utils qpdf libxml2-utils time procps
  dpkg-dev lintian file appstream desktop-file-utils
  clang libclang-rt-14-dev
)

# The six interface languages as system locales: with them the toolkit's own labels (GTK's
# stock buttons, file dialogs) follow the chosen language too, and the demo and the tests
# run as a user of each country would. The program translates its own texts without them.
locales=(it_IT fr_FR de_DE en_GB es_ES ru_RU)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "$l\.utf-\?8" || missing_locales+=("$l")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating locales: ${missing_locales[*]}"
  # Enabled in /etc/locale.gen, so that an upgrade of the locales package keeps them.
  for l in "${missing_locales[@]}"; do
    if grep -q "^# *$l\.UTF-8 UTF-8" /etc/locale.gen; then
      $sudo sed -i "s/^# *\($l\.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$l\.UTF-8 UTF-8" /etc/locale.gen; then
      echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen --keep-existing >/dev/null
fi
