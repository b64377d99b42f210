#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libjpeg62-turbo-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # fonts with the Lithuanian letters
  fonts-liberation
  # headless runs
  xvfb xauth
  # the fuzz targets (tests/fuzz/): clang and its libFuzzer and sanitizer runtimes
  clang-14 libclang-rt-14-dev
  # the install tree's check: its validators
  desktop-file-utils appstream file
  # the end-to-end run: a private D-Bus session and accessibility bus, the tree read over
  # AT-SPI, real key and mouse events, the Lithuanian letters on the keyboard, screenshots
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi xdotool x11-xserver-utils imagemagick
  # the Debian package (cpack): its library dependencies
  dpkg-dev
  # the benchmarks (bench/): start-up under Xvfb in a session bus (both above), the start-up
  # profile's instruction counts
  dbus-daemon dbus-bin valgrind
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
