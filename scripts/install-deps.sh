#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages that are missing, with sudo when not run as root:
#
#   scripts/install-deps.sh run    what building and running the program needs (run.sh)
#   scripts/install-deps.sh test   that and everything the tests, the fuzz targets, the
#                                  benchmarks and the start-up profile need (the default)
#
# (scripts/package.sh installs the packaging tools itself.)
set -euo pipefail

mode=${1:-test}

run=(
  # building: the compiler, CMake with Ninja (the scripts' generator) and make (CMake's own),
  # Qt (its print support comes with qt6-base-dev)
  g++ cmake ninja-build make qt6-base-dev
  qt6-tools-dev qt6-l10n-tools  # the translations: lupdate, lrelease and their CMake functions
  # the manual pages
  scdoc
  # running: the fonts the window asks for by name (with the Lithuanian letters) and Qt's
  # Lithuanian translation, which the program loads at start
  fonts-liberation qt6-translations-l10n
)

test=(
  # the tests (GoogleTest) and the benchmarks (Google Benchmark)
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # headless runs
  xvfb xauth
  # the C++ files' formatting (check-format.sh)
  clang-format
  # the fuzz targets (tests/fuzz/): clang and its libFuzzer and sanitizer runtimes
  clang-14 libclang-rt-14-dev
  # the install tree's check: the validators of the desktop entry and the metainfo, file for
  # the icons, mandoc for the manual pages
  desktop-file-utils appstream file mandoc
  # the results sheet saved as PDF, read back as text
  poppler-utils
  # the end-to-end run: a private D-Bus session and accessibility bus, the tree read over
  # AT-SPI, a screen reader, real key and mouse events, the Lithuanian letters on the keyboard,
  # screenshots
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca xdotool x11-xserver-utils imagemagick
  # the benchmarks (bench/): start-up under Xvfb in a session bus (both above), the start-up
  # profile's instruction counts
  valgrind
)

case $mode in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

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
