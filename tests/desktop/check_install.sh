#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built program into a temporary prefix with `cmake --install`, as a package does,
# and checks what a desktop finds there: the program in bin/ and its printing module where the
# program looks for it, the desktop entry, the AppStream
# metainfo and the icons, each under its own name, and both files accepted by their validators;
# the manual page in English and in Lithuanian, which mandoc finds nothing wrong with, and the
# copyright file with the licence; the schema of a school's database, and the settings' example,
# in which every line is a comment.
#
# The teacher's program, radiksa-class, is checked beside it: its program, desktop entry,
# metainfo and manual pages.
#
# Usage: check_install.sh BUILD_DIR APP_ID CLASS_APP_ID
set -euo pipefail
build=$1
app_id=$2
class_id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# Into a staging root (DESTDIR), as a package's build installs: a folder given as an absolute
# path, such as /etc in a Debian build, lands in the root too, never on this machine.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
root=$work/root
DESTDIR=$root cmake --install "$build" >/dev/null
install_prefix=$(cached CMAKE_INSTALL_PREFIX)
prefix=$root$install_prefix
sysconfdir=$(cached CMAKE_INSTALL_SYSCONFDIR)
[[ $sysconfdir == /* ]] || sysconfdir=$install_prefix/${sysconfdir:-etc}
source_dir=$(cached CMAKE_HOME_DIRECTORY)
libdir=$(cached CMAKE_INSTALL_LIBDIR)
[[ $libdir == /* ]] || libdir=$install_prefix/$libdir
version=$(cached CMAKE_PROJECT_VERSION)

icon_sizes=(16 22 24 32 48 64 128 256)
expected=(
  bin/radiksa
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man1/radiksa.1
  share/man/lt/man1/radiksa.1
  share/doc/radiksa/copyright
  share/radiksa/postgresql/schema.sql
  bin/radiksa-class
  "share/applications/$class_id.desktop"
  "share/metainfo/$class_id.metainfo.xml"
  share/man/man1/radiksa-class.1
  share/man/lt/man1/radiksa-class.1
)
for n in "${icon_sizes[@]}"; do expected+=("share/icons/hicolor/${n}x${n}/apps/$app_id.png"); done

# The whole staging root, each file by its installed path.
echo "Install tree ($root):"
(cd "$root" && find . -type f | sed 's|^\.||' | sort) | tee "$work/installed" | sed 's/^/  /'
{
  printf "$install_prefix/%s\n" "${expected[@]}"
  echo "$sysconfdir/xdg/radiksa/radiksa.conf"
  echo "$libdir/radiksa/radiksa-print.so"
} | sed 's|//*|/|g' | sort > "$work/expected"
diff -u "$work/expected" "$work/installed" >&2 || fail "the install tree is not the expected one (- expected, + installed)"

[[ -x $prefix/bin/radiksa ]] || fail "bin/radiksa is not executable"

# The program loads its printing module by a path relative to its own folder: the module's place
# as installed, seen from bin/, is written in the program. The module finds its libraries.
module=$root$libdir/radiksa/radiksa-print.so
module_from_program=$(realpath -m --relative-to="$prefix/bin" "$module")
grep -aqF "/$module_from_program" "$prefix/bin/radiksa" ||
  fail "bin/radiksa does not look for its printing module at $module_from_program, where it is installed"
if [[ -f $module ]] && ldd "$module" | grep -q 'not found'; then
  fail "the printing module lacks libraries: $(ldd "$module" | grep 'not found')"
fi

desktop=$prefix/share/applications/$app_id.desktop
echo "desktop-file-validate $app_id.desktop:"
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [[ -n $out ]]; then
  fail "desktop-file-validate: $out"
else
  echo "  no errors, warnings or hints"
fi
# The entry starts the installed program and shows the installed icon.
grep -qx 'Exec=radiksa' "$desktop" || fail "the desktop entry does not run radiksa"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
grep -qx 'Categories=Education;Math;Qt;' "$desktop" || fail "the desktop entry's categories"
for key in 'Name' 'Name\[lt\]' 'Comment\[lt\]'; do
  grep -q "^$key=." "$desktop" || fail "the desktop entry has no $key"
done

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
# validate checks the file, even for its pedantic hints; validate-tree also that its desktop entry
# is installed beside it.
for command in "validate --pedantic --no-net $metainfo" "validate-tree --pedantic --no-net $prefix"; do
  echo "appstreamcli $command:"
  # shellcheck disable=SC2086  # the words of the command
  if ! out=$(appstreamcli $command 2>&1) || grep -qE '^\s*[EWIP]: ' <<<"$out"; then
    fail "appstreamcli $command: $out"
  fi
  sed 's/^/  /' <<<"$out" | grep -v '^\s*$'
done
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"

# Every PNG is of the size its folder names; the SVG is an SVG.
for n in "${icon_sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${n}x${n}/apps/$app_id.png
  [[ -f $png ]] || continue
  file -b "$png" | grep -q "^PNG image data, $n x $n," || fail "$png is not a $n x $n PNG: $(file -b "$png")"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
[[ ! -f $svg ]] || file -b "$svg" | grep -q '^SVG Scalable Vector Graphics image' || fail "$svg is not an SVG"

# The screens of school labs, 1366 x 768 and 1280 x 800, meet every display_length the metainfo
# requires (a side not named is the shorter one).
requirements=$(sed -n '/<requires>/,/<\/requires>/p' "$metainfo" | grep '<display_length' || true)
[[ -n $requirements ]] || fail "the metainfo requires no display_length"
for screen in 1366x768 1280x800; do
  long=${screen%x*} short=${screen#*x}
  while IFS= read -r requirement; do
    [[ $requirement =~ compare=\"([a-z]+)\" ]] && compare=${BASH_REMATCH[1]} || compare=ge
    [[ $requirement =~ side=\"([a-z]+)\" ]] && side=${BASH_REMATCH[1]} || side=shortest
    [[ $requirement =~ \>([0-9]+)\< ]] && length=${BASH_REMATCH[1]} || length=0
    [[ $side == longest ]] && have=$long || have=$short
    case $compare in
      ge) ((have >= length)) ;;
      gt) ((have > length)) ;;
      *) false ;;
    esac || fail "a $screen screen does not meet the metainfo's requirement: $requirement"
  done <<<"$requirements"
done

grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo's project licence is not GPL-3.0-or-later"
release_date=$(sed -n "s/.*<release version=\"$version\" date=\"\([0-9-]*\)\".*/\1/p" "$metainfo")
[[ -n $release_date ]] || fail "the metainfo has no release $version with a date"

# The manual pages: roff that mandoc -T lint finds nothing in (not even a style note), each
# titled RADIKSA(1), of this version and dated by its release, with every option the program
# has. The Lithuanian one is in Lithuanian.
bin=$prefix/bin/radiksa
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --help 2>&1) || fail "radiksa --help failed: $help"
options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u || true)
[[ -n $options ]] || fail "radiksa --help names no option: $help"
# Qt's options, as the command line's table of them names them.
qt_options=$(sed -n '/kQtOptions\[\] = {/,/^};/p' "$source_dir/app/CommandLine.cpp" | grep -oE '\{"[a-z]+"' | tr -d '{"')
[[ -n $qt_options ]] || fail "no table of Qt's options in app/CommandLine.cpp"
declare -A see_also=([share/man/man1/radiksa.1]="SEE ALSO" [share/man/lt/man1/radiksa.1]="TAIP PAT ŽR.")
for page in share/man/man1/radiksa.1 share/man/lt/man1/radiksa.1; do
  file=$prefix/$page
  [[ -f $file ]] || continue
  echo "mandoc -T lint $page:"
  if ! out=$(mandoc -T lint "$file" 2>&1) || [[ -n $out ]]; then
    fail "mandoc -T lint $page: $out"
  else
    echo "  nothing to report"
  fi
  grep -qE "^\.TH \"?RADIKSA\"? \"?1\"? \"$release_date\" \"Radiksa $version\"" "$file" ||
    fail "$page is not titled RADIKSA(1), dated $release_date, of Radiksa $version: $(grep -m1 '^\.TH' "$file")"
  for option in $options; do
    grep -qF -- "\\fB$option\\fR" "$file" || fail "$page does not describe $option (which radiksa --help names)"
  done
  for option in $qt_options; do
    grep -qF -- "\\fB-$option" "$file" || fail "$page does not name Qt's option -$option"
  done
  # The configuration's places and the environment that changes the window.
  for name in XDG_CONFIG_HOME XDG_CONFIG_DIRS QT_SCALE_FACTOR QT_QPA_PLATFORM; do
    grep -qF "$name" "$file" || fail "$page does not tell $name"
  done
  grep -qx "\.SH ${see_also[$page]}" "$file" || fail "$page has no ${see_also[$page]} section"
  grep -qF "share/doc/radiksa/copyright" "$file" || fail "$page does not say where the licence is"
done
# The English page names each control the pupil meets by its English caption, then its
# Lithuanian one, as the translation has them: "Check (Tikrinti)".
en_page=$prefix/share/man/man1/radiksa.1
if [[ -f $en_page ]]; then
  rendered=$(mandoc -T utf8 "$en_page" | sed 's/.\x08//g' | tr -s ' \n' ' ')
  captions="Tikrinti|Kartoti|Spręsiu kitą|Toliau|Baigti|1 testas|2 testas|3 testas|Rėžimas|Mokomės|Kontrolinis|Kopijuoti|Spausdinti…|Išsaugoti PDF…"
  pairs=$(awk -v captions="$captions" '
      BEGIN { n = split(captions, list, "|"); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
      function text(line) { sub(/^[^>]*>/, "", line); sub(/<.*$/, "", line); gsub(/&amp;/, "", line); return line }
      /<source>/ { source = text($0) }
      /<translation>/ && (source in wanted) { print source "\t" text($0) }' "$source_dir/translations/radiksa_en.ts")
  [[ $(wc -l <<<"$pairs") -eq $(tr '|' '\n' <<<"$captions" | wc -l) ]] ||
    fail "translations/radiksa_en.ts does not translate every caption of: $captions"
  while IFS=$'\t' read -r lithuanian english; do
    grep -qF "$english ($lithuanian" <<<"$rendered" ||
      fail "share/man/man1/radiksa.1 does not name \"$lithuanian\" as \"$english ($lithuanian)\""
  done <<<"$pairs"
  grep -qF "window is in Lithuanian or in English" <<<"$rendered" || fail "the English page does not say the window speaks English too"
fi
lt_page=$prefix/share/man/lt/man1/radiksa.1
[[ ! -f $lt_page ]] || mandoc -T utf8 "$lt_page" | sed 's/.\x08//g' | tr -s ' \n' ' ' | grep -qF "lietuviškas arba angliškas" ||
  fail "the Lithuanian page does not say the window speaks English too"
[[ ! -f $lt_page ]] || grep -q '^\.SH "\?PAVADINIMAS' "$lt_page" || fail "the Lithuanian page has no PAVADINIMAS (name) section"

# The copyright file: the copyright notice and the licence, which is the project's LICENSE.
copyright=$prefix/share/doc/radiksa/copyright
if [[ -f $copyright ]]; then
  grep -q '^Copyright .* Radiksa developers' "$copyright" || fail "the copyright file names no copyright holder"
  grep -q 'either version 3 of' "$copyright" || fail "the copyright file does not grant the GPL version 3 or later"
  licence=$source_dir/LICENSE
  tail -c "$(stat -c %s "$licence")" "$copyright" | cmp -s - "$licence" ||
    fail "the copyright file does not end with the text of $licence"
fi

# The example settings change nothing: every line is a comment or blank.
conf=$root$sysconfdir/xdg/radiksa/radiksa.conf
if [[ -f $conf ]] && grep -vqE '^[[:space:]]*(#|$)' "$conf"; then
  fail "$conf sets something: $(grep -vE '^[[:space:]]*(#|$)' "$conf")"
fi

# The teacher's program: its desktop entry and metainfo validate and name it; its manual pages
# lint clean, in both languages, and describe every option of its --help.
class_desktop=$prefix/share/applications/$class_id.desktop
if ! out=$(desktop-file-validate "$class_desktop" 2>&1) || [[ -n $out ]]; then
  fail "desktop-file-validate $class_id.desktop: $out"
fi
grep -qx 'Exec=radiksa-class %F' "$class_desktop" || fail "the teacher's desktop entry does not run radiksa-class"
grep -qx "Icon=$app_id" "$class_desktop" || fail "the teacher's desktop entry's icon is not $app_id"
class_metainfo=$prefix/share/metainfo/$class_id.metainfo.xml
if ! out=$(appstreamcli validate --pedantic --no-net "$class_metainfo" 2>&1) || grep -qE '^\s*[EWIP]: ' <<<"$out"; then
  fail "appstreamcli validate $class_id: $out"
fi
grep -q "<launchable type=\"desktop-id\">$class_id.desktop</launchable>" "$class_metainfo" ||
  fail "the teacher's metainfo does not launch $class_id.desktop"
class_help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/radiksa-class" --help 2>&1) ||
  fail "radiksa-class --help failed: $class_help"
for page in share/man/man1/radiksa-class.1 share/man/lt/man1/radiksa-class.1; do
  file=$prefix/$page
  [[ -f $file ]] || continue
  if ! out=$(mandoc -T lint "$file" 2>&1) || [[ -n $out ]]; then fail "mandoc -T lint $page: $out"; fi
  grep -qE "^\.TH \"?RADIKSA-CLASS\"? \"?1\"? \"$release_date\" \"Radiksa $version\"" "$file" ||
    fail "$page is not titled RADIKSA-CLASS(1), dated $release_date, of Radiksa $version"
  for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$class_help" | sort -u); do
    grep -qF -- "\\fB$option\\fR" "$file" || fail "$page does not describe $option (which radiksa-class --help names)"
  done
done

if ((failures > 0)); then
  echo "$failures check(s) of the install tree failed" >&2
  exit 1
fi
echo "the install tree is complete, the desktop files validate and the manual pages lint clean"
