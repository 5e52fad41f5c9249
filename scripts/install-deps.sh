#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zelto need.
# Only what is missing is installed, so a second run returns at once.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev libpulse-dev
  pulseaudio pulseaudio-utils
  libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth x11-apps x11-utils imagemagick
  qt6-qpa-plugins qt6-wayland libqt6svg6 fonts-dejavu-core
  weston xwayland xdotool at-spi2-core python3-pyatspi dbus
  fonts-liberation poppler-utils
  qt6-translations-l10n
  dpkg-dev file desktop-file-utils appstream python3-debian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
