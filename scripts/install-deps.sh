#!/usr/bin/env bash
# Installs from Debian's packages everything Zorbel builds, tests and runs with. Does nothing when
# all of it is present; refreshes the package lists only when something must be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-multimedia-dev qt6-webengine-dev
  qt6-charts-dev  # the analysis window's chart of the chance to win
  libqt6webenginecore6-bin  # the engine's helper program, which qt6-webengine-dev does not bring
  libicu-dev  # names compared as a player reads them: normalisation and look-alike letters
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth openbox
  qt6-base-private-dev  # window tests switch on the platform's accessibility to hear its events
  at-spi2-core dbus python3-pyatspi  # a whole match played through the accessibility tree
  desktop-file-utils appstream dpkg-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
