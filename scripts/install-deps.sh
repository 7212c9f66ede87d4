#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libfontconfig-dev libqt6opengl6-dev libqt6sql6-sqlite libsqlite3-dev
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
  util-linux mount locales
  python3 openssl
  postgresql-15 postgresql-client-15 libpq-dev
  qtkeychain-qt6-dev gnome-keyring libsecret-tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm fetches the music font below; Debian's, unless one is already there.
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

# The German locale: the tests that run the program on a German desktop set
# LANG=de_DE.UTF-8 where it exists (the program's language follows LANGUAGE
# alone, but the locale is what a German desktop has).
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi

# The music font of the score view: Bravura with its SMuFL metadata and
# licence, which Debian does not package. The registry's tarball is pinned
# by its hash and unpacked into the user's cache, outside the source tree,
# where CMake looks for it (VORELLE_BRAVURA_DIR names another folder). The
# unpacked files are pinned too (src/notation/bravura.sha256, which CMake
# checks as well): a cache that holds anything else is fetched again.
bravura_version=1.0.2
bravura_sha512="n3KC5hpv1CEoZCbMJ43WeUq71cIIycOUlWe2RU5OOIIKrQ9V8n0KV8v/oX/MDHokTXvUyTo4vJ2dsoMyMBeg4w=="
bravura_sums="$(cd "$(dirname "$0")/.." && pwd)/src/notation/bravura.sha256"
bravura_dir="${VORELLE_BRAVURA_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vorelle/bravura-$bravura_version}"
bravura_files=(bravura.otf metadata.json LICENSE.txt)
if ! (cd "$bravura_dir" 2>/dev/null && sha256sum --check --quiet --strict "$bravura_sums" >/dev/null 2>&1); then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && npm pack --silent "@vexflow-fonts/bravura@$bravura_version" > /dev/null)
  tarball="$work/vexflow-fonts-bravura-$bravura_version.tgz"
  [ -f "$tarball" ] || { echo "install-deps: npm pack did not write $tarball" >&2; exit 1; }
  got="$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)"
  if [ "$got" != "$bravura_sha512" ]; then
    echo "install-deps: the Bravura tarball's sha512 is $got, not the pinned $bravura_sha512; nothing unpacked" >&2
    exit 1
  fi
  # Only the three files, and only as plain files of the package folder.
  tar -xzf "$tarball" -C "$work" --no-same-owner --no-same-permissions \
    "${bravura_files[@]/#/package/}"
  mkdir -p "$bravura_dir"
  for f in "${bravura_files[@]}"; do
    [ -f "$work/package/$f" ] && [ ! -L "$work/package/$f" ] || { echo "install-deps: the Bravura tarball lacks $f" >&2; exit 1; }
    install -m 0644 "$work/package/$f" "$bravura_dir/$f.part"
    mv -f "$bravura_dir/$f.part" "$bravura_dir/$f"
  done
  (cd "$bravura_dir" && sha256sum --check --quiet --strict "$bravura_sums") ||
    { echo "install-deps: the unpacked Bravura files differ from $bravura_sums" >&2; exit 1; }
  echo "install-deps: Bravura $bravura_version in $bravura_dir"
fi
