#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-base-dev-tools libfontconfig-dev libqt6opengl6-dev libqt6sql6-sqlite libsqlite3-dev
  libfluidsynth-dev fluid-soundfont-gm fluidsynth
  fonts-liberation2
  libgtest-dev
  xvfb xauth x11-utils libxcb1-dev libxcb-xtest0-dev
  libreoffice-writer-nogui
  cups printer-driver-cups-pdf poppler-utils
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber libpulse-dev
  dbus dbus-x11 at-spi2-core libatspi2.0-dev
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  desktop-file-utils appstream lintian dpkg-dev file
  xdg-utils shared-mime-info
  util-linux mount
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
