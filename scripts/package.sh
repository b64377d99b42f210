#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package (debian/) and checks it with lintian:
#
#   scripts/package.sh    build-deb/radiksa_<version>_<arch>.deb and its -dbgsym package
#
# The package is built by dpkg-buildpackage from a copy of the project in a temporary folder:
# every file git tracks or would track, as it is in the work tree now (uncommitted changes
# included), so that the work tree gets no build debris. Installs the missing build
# dependencies with apt-get (with sudo when not run as root). Fails if the build fails or if
# lintian reports an error or a warning; lintian's informational tags are shown.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-deb

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
apt_updated=0
apt_install() {
  if ((apt_updated == 0)); then
    "${sudo[@]}" apt-get update -qq
    apt_updated=1
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$@"
}

# The packaging tools.
tools=(build-essential dpkg-dev debhelper lintian)
missing=()
for p in "${tools[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true) == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  apt_install install -y -qq --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
src=$work/radiksa-${version%-*}
mkdir -p "$src"

# The copy: what git tracks or would track (not what it ignores), as it is in the work tree;
# a tracked file deleted in the work tree stays out.
(
  cd "$root"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do
      if [[ -e $f || -L $f ]]; then printf '%s\0' "$f"; fi
    done |
    tar --null --no-recursion -T - -cf -
) | tar -C "$src" -xf -

# The build dependencies of debian/control that are missing.
if ! (cd "$src" && dpkg-checkbuilddeps >/dev/null 2>&1); then
  echo "Installing the build dependencies of debian/control"
  apt_install build-dep -y -qq --no-install-recommends "$src"
fi

echo "== dpkg-buildpackage in $src"
(
  cd "$src"
  export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
  dpkg-buildpackage -b -us -uc
)

mkdir -p "$out"
rm -f "$out"/*.deb "$out"/*.buildinfo "$out"/*.changes
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$out"/
debs=("$out"/*.deb)

echo "== lintian"
if ! lintian --fail-on error,warning --display-info "${debs[@]}"; then
  echo "lintian found errors or warnings in the package (above)" >&2
  exit 1
fi
echo "== the package, lintian-clean:"
ls -l "${debs[@]}"
