#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package (debian/), checks it with lintian and runs its autopkgtest:
#
#   scripts/package.sh               in build-deb/: the source package (radiksa_<version>.dsc,
#                                    the .orig and .debian tarballs), radiksa_<version>_<arch>.deb
#                                    and its -dbgsym package; then lintian --pedantic on them, and
#                                    autopkgtest (debian/tests/) on this machine, its null runner
#   scripts/package.sh --clean-root  in build-deb/clean-root/: the same package built in a fresh
#                                    Debian 12 root that has only the Build-Depends, which proves
#                                    them complete; then the package installed without its
#                                    Recommends in another fresh root and started to its first frame
#
# The package is built by dpkg-buildpackage, with the tests of debian/rules (none under the
# nocheck build profile: DEB_BUILD_PROFILES=nocheck DEB_BUILD_OPTIONS=nocheck), from a copy of the
# project in a temporary folder: every file git tracks or would track, as it is in the work tree now
# (uncommitted changes included), so that the work tree gets no build debris. The missing tools
# and build dependencies are installed with apt-get (with sudo when not run as root). Fails if the
# build fails, if lintian reports an error or a warning (its informational and pedantic tags are
# shown), or if a test fails.
#
# The null runner tests on this machine itself: autopkgtest installs the package and its tests'
# dependencies here; the package is removed again afterwards unless it was installed before.
# The fresh roots are made by debootstrap from the Debian mirror that apt uses here (read from
# /etc/apt/sources.list and sources.list.d/), in a temporary folder under /var/tmp that is
# removed at the end; the script prints the time of each stage.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-deb
suite=bookworm

clean_root=0
case ${1:-} in
  "") ;;
  --clean-root) clean_root=1 ;;
  *)
    echo "usage: $0 [--clean-root]" >&2
    exit 2
    ;;
esac

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
apt=(apt-get -o DPkg::Lock::Timeout=600)
apt_updated=0
apt_install() {
  if ((apt_updated == 0)); then
    "${sudo[@]}" "${apt[@]}" update -qq
    apt_updated=1
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" "$@"
}
installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true) == "install ok installed" ]]; }
timed() {  # what, command...
  local what=$1 from=$SECONDS
  shift
  "$@"
  echo "   ($what: $((SECONDS - from)) s)"
}

# The packaging tools.
tools=(build-essential dpkg-dev debhelper lintian)
if ((clean_root)); then tools+=(debootstrap); else tools+=(autopkgtest); fi
missing=()
for p in "${tools[@]}"; do installed "$p" || missing+=("$p"); done
if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  apt_install install -y -qq --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
cleanup_work() { rm -rf "$work"; }
trap cleanup_work EXIT
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
src=$work/radiksa-$upstream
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
# The upstream tarball of the source package: the same files without debian/.
tar -C "$work" --exclude="radiksa-$upstream/debian" --sort=name --owner=0 --group=0 --numeric-owner \
  --mtime="@$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)" \
  -cJf "$work/radiksa_$upstream.orig.tar.xz" "radiksa-$upstream"

# --- A fresh Debian 12 root -------------------------------------------------------------------

# The Debian mirror that apt uses on this machine, and its security archive (if any): the URI
# that serves $suite (or, failing that, any Debian suite) in the sources.list files, one-line
# or deb822.
apt_uri() {  # suite pattern (an extended regular expression)
  local f files=()
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] && files+=("$f")
  done
  ((${#files[@]} > 0)) || return 0
  awk -v want="^($1)$" '
    function take(uri, suites,    n, i, s) {
      n = split(suites, s, " ")
      for (i = 1; i <= n && !found; i++)
        if (s[i] ~ want) { print uri; found = 1 }
    }
    function paragraph() {
      if (types ~ /(^| )deb( |$)/) take(uris, suites)
      types = uris = suites = ""
    }
    FNR == 1 { paragraph() }
    /^[ \t]*#/ { next }
    FILENAME ~ /list$/ && $1 == "deb" {
      sub(/\[[^]]*\]/, "")
      take($2, $3)
      next
    }
    FILENAME ~ /\.sources$/ {
      if (NF == 0) { paragraph(); next }
      field = tolower($1)
      $1 = ""
      if (field == "types:") types = $0
      if (field == "uris:") uris = $2
      if (field == "suites:") suites = $0
    }
    END { paragraph() }
  ' "${files[@]}" | head -n 1
}

mounted=()
mount_into() {  # root: what a build and the program need of the host's kernel
  local r=$1
  "${sudo[@]}" mount -t proc proc "$r/proc" && mounted=("$r/proc" "${mounted[@]}")
  "${sudo[@]}" mount -t sysfs sysfs "$r/sys" && mounted=("$r/sys" "${mounted[@]}")
  "${sudo[@]}" mount --bind /dev "$r/dev" && mounted=("$r/dev" "${mounted[@]}")
  "${sudo[@]}" mount -t devpts -o newinstance,ptmxmode=0666 devpts "$r/dev/pts" && mounted=("$r/dev/pts" "${mounted[@]}")
  "${sudo[@]}" mount -t tmpfs tmpfs "$r/dev/shm" && mounted=("$r/dev/shm" "${mounted[@]}")
}
unmount_all() {
  local m
  for m in "${mounted[@]}"; do "${sudo[@]}" umount "$m" || "${sudo[@]}" umount -l "$m" || true; done
  mounted=()
}
in_root() {  # root, command...
  local r=$1
  shift
  "${sudo[@]}" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    chroot "$r" "$@"
}

if ((clean_root)); then
  mirror=$(apt_uri "$suite")
  [[ -n $mirror ]] || mirror=$(apt_uri '[a-z]+')
  if [[ -z $mirror ]]; then
    echo "No Debian mirror found in /etc/apt/sources.list or sources.list.d/" >&2
    exit 1
  fi
  security=$(apt_uri "$suite-security")
  roots=$(mktemp -d /var/tmp/radiksa-roots.XXXXXX)
  cleanup_roots() {
    unmount_all
    # --one-file-system: never into anything still mounted
    "${sudo[@]}" rm -rf --one-file-system "$roots"
    cleanup_work
  }
  trap cleanup_roots EXIT
  build_root=$roots/build
  fresh_root=$roots/fresh
  started=$SECONDS

  echo "== debootstrap $suite from $mirror"
  bootstrap() {
    "${sudo[@]}" debootstrap --variant=minbase "$suite" "$build_root" "$mirror" >"$roots/debootstrap.log" 2>&1 ||
      { tail -n 20 "$roots/debootstrap.log" >&2; return 1; }
  }
  timed debootstrap bootstrap
  {
    echo "deb $mirror $suite main"
    echo "deb $mirror $suite-updates main"
    [[ -z $security ]] || echo "deb $security $suite-security main"
  } | "${sudo[@]}" tee "$build_root/etc/apt/sources.list" >/dev/null
  "${sudo[@]}" cp -a "$build_root" "$fresh_root"

  echo "== The Build-Depends alone, in the build root"
  mount_into "$build_root"
  "${sudo[@]}" mkdir -p "$build_root/build"
  "${sudo[@]}" cp -a "$src" "$work/radiksa_$upstream.orig.tar.xz" "$build_root/build/"
  timed "the build dependencies" in_root "$build_root" sh -ec "
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends build-essential >/dev/null
    cd /build/radiksa-$upstream && apt-get build-dep -y -qq --no-install-recommends . >/dev/null
    dpkg-query -W -f '\${binary:Package}\n' | wc -l | sed 's/\$/ packages installed in the build root/'"
  echo "== dpkg-buildpackage in the build root"
  timed "the build and its tests" in_root "$build_root" sh -ec "
    cd /build/radiksa-$upstream
    DEB_BUILD_OPTIONS=\${DEB_BUILD_OPTIONS:-parallel=$(nproc)} dpkg-buildpackage -us -uc >/build/build.log 2>&1 ||
      { tail -n 60 /build/build.log; exit 1; }
    grep -E '^(100% tests passed|[0-9]+% tests passed)|tests failed out of' /build/build.log || true"
  unmount_all
  mkdir -p "$out/clean-root"
  rm -f "$out/clean-root"/*
  "${sudo[@]}" cp "$build_root"/build/*.deb "$build_root"/build/*.dsc "$build_root"/build/*.tar.* \
    "$build_root"/build/*.changes "$build_root"/build/*.buildinfo "$build_root"/build/build.log "$out/clean-root/"

  echo "== The package without its Recommends in a fresh root, started to its first frame"
  mount_into "$fresh_root"
  deb=$(cd "$out/clean-root" && ls radiksa_*.deb)
  "${sudo[@]}" cp "$out/clean-root/$deb" "$root/tests/app/first_frame.sh" "$fresh_root/tmp/"
  timed "the install" in_root "$fresh_root" sh -ec "
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends ./tmp/$deb >/dev/null
    dpkg-query -W -f '\${binary:Package}\n' | wc -l | sed 's/\$/ packages installed in the fresh root/'
    if [ \"\$(dpkg-query -W -f='\${db:Status-Status}' qt6-translations-l10n 2>/dev/null)\" = installed ]; then
      echo 'qt6-translations-l10n, only recommended, came along' >&2
      exit 1
    fi"
  in_root "$fresh_root" /tmp/first_frame.sh /usr/bin/radiksa -platform offscreen
  unmount_all
  echo "== The package, built with only its Build-Depends, in $out/clean-root/ ($((SECONDS - started)) s in all)"
  ls -l "$out/clean-root/"*.deb
  exit 0
fi

# --- On this machine --------------------------------------------------------------------------

# The build dependencies of debian/control that are missing.
if ! (cd "$src" && dpkg-checkbuilddeps >/dev/null 2>&1); then
  echo "Installing the build dependencies of debian/control"
  apt_install build-dep -y -qq --no-install-recommends "$src"
fi

echo "== dpkg-buildpackage in $src"
(
  cd "$src"
  export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
  timed dpkg-buildpackage dpkg-buildpackage -us -uc
)

mkdir -p "$out"
rm -f "$out"/*.deb "$out"/*.buildinfo "$out"/*.changes "$out"/*.dsc "$out"/*.tar.*
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$work"/*.dsc "$work"/*.tar.* "$out"/
changes=$(ls "$out"/*.changes)

echo "== lintian --pedantic"
if ! lintian --fail-on error,warning --display-info --pedantic "$changes"; then
  echo "lintian found errors or warnings in the packages (above)" >&2
  exit 1
fi

echo "== autopkgtest, null runner"
was_installed=0
installed radiksa && was_installed=1
status=0
rm -rf "$out/autopkgtest"
timed autopkgtest "${sudo[@]}" autopkgtest --output-dir "$out/autopkgtest" "$changes" -- null || status=$?
if ((was_installed == 0)) && installed radiksa; then
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" purge -y -qq radiksa >/dev/null
fi
echo "autopkgtest's summary ($out/autopkgtest/summary):"
cat "$out/autopkgtest/summary"
if ((status != 0)); then
  echo "autopkgtest failed (status $status): $out/autopkgtest/log" >&2
  exit 1
fi
echo "== the packages, lintian-clean and tested:"
ls -l "$out"/*.deb "$out"/*.dsc
