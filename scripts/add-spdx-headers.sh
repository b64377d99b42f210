#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives source files the project's two SPDX lines, the copyright and the licence, with
# `reuse annotate` in the form of .reuse/templates/radiksa.jinja2: in the file's own comment
# syntax, after a shebang line or an XML declaration, a blank line after them. reuse tells the
# syntax by the file's name; a file it does not know is given the syntax of the file a template
# makes (AppInfo.h.in: C) or, if it is a script or a file of the kind below, the hash comment.
# Two kinds of file reuse cannot place the lines in, and this script does itself:
#  - a scdoc page, whose title line must come first: the lines go after it, as "; ..." comments;
#  - a Python script with a coding line, which must stay within the first two lines.
#
#   scripts/add-spdx-headers.sh            every file that `reuse lint` finds without the lines
#   scripts/add-spdx-headers.sh FILE...    these files, if they lack a line
#
# Files that cannot carry a comment (the pictures, the icons, the fuzz inputs, debian/changelog)
# get their lines in .reuse/dep5. `reuse lint`, part of the test command, checks the whole tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# REUSE-IgnoreStart
holder="Radiksa developers"
year=2026
licence=GPL-3.0-or-later
copyright_tag='SPDX-FileCopyrightText:'
licence_tag='SPDX-License-Identifier:'
# REUSE-IgnoreEnd
annotate=(reuse annotate --template radiksa --copyright "$holder" --year "$year" --license "$licence")

files=()
if (($# > 0)); then
  for path in "$@"; do files+=("$(realpath -m --relative-to="$root" "$path")"); done
else
  mapfile -t files < <(reuse lint | sed -n '/^# MISSING COPYRIGHT AND LICENSING INFORMATION/,/^# [A-Z]/s/^\* //p')
fi

# The lines after the first `after` lines of a file, as "$comment SPDX-...".
insert_after() {  # path, after, comment
  local path=$1 after=$2 comment=$3 new
  new=$(mktemp)
  awk -v after="$after" -v c="$comment" -v copyright="$copyright_tag $year $holder" -v licence="$licence_tag $licence" '
    NR == after + 1 { print c " " copyright; print c " " licence; if ($0 != "") print "" }
    { print }
    END { if (NR <= after) { print c " " copyright; print c " " licence } }' "$path" >"$new"
  cat "$new" >"$path"  # in place, so that the file keeps its mode
  rm -f "$new"
}

status=0
for path in "${files[@]}"; do
  [[ -f $path && ! -L $path ]] || continue
  top=$(head -n 20 "$path")
  if grep -qF "$copyright_tag" <<<"$top" && grep -qF "$licence_tag" <<<"$top"; then continue; fi
  name=${path##*/}
  case $name in
    *.scd)
      insert_after "$path" 1 ";"
      echo "added SPDX lines after the title line: $path"
      continue
      ;;
    *.py)
      if sed -n 1,2p "$path" | grep -qE '^[[:space:]]*#.*coding[:=]'; then
        insert_after "$path" 2 "#"
        echo "added SPDX lines after the coding line: $path"
        continue
      fi
      ;;
  esac
  style=()
  case $name in
    *.h.in | *.cpp.in) style=(--style c) ;;
    *.desktop | *.desktop.in | *.conf | *.lintian-overrides | control) style=(--style python) ;;
    *)
      if [[ $name != *.* ]] && head -c 2 "$path" | grep -q '^#!'; then style=(--style python); fi
      ;;
  esac
  if ! "${annotate[@]}" "${style[@]}" "$path" >/dev/null 2>&1; then
    echo "cannot tell the comment syntax of $path: give it its lines by hand, or in .reuse/dep5" >&2
    status=1
    continue
  fi
  echo "added SPDX lines: $path"
done
exit "$status"
