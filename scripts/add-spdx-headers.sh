#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives each source file of the project its two SPDX lines, the copyright and the licence, in
# the file's own comment syntax: after a shebang line (and Python's coding line), after an XML
# declaration, after the title line of a scdoc page, else at the very top; a blank line separates
# them from what follows. A line the file already has (of any holder or licence) is not added
# again, so a second run changes nothing.
#
#   scripts/add-spdx-headers.sh                  every file git tracks or would track
#   scripts/add-spdx-headers.sh FILE...          only these
#   scripts/add-spdx-headers.sh --check [FILE...]  changes nothing: lists the files that lack
#                                                a line, and fails if there is one
#
# Files that cannot carry a comment (the pictures, the icons, the fuzz inputs, debian/changelog
# and the like) are left alone: .reuse/dep5 gives their copyright and licence. `reuse lint`
# checks the whole tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# REUSE-IgnoreStart
copyright_tag='SPDX-FileCopyrightText:'
licence_tag='SPDX-License-Identifier:'
copyright_line="$copyright_tag 2026 Radiksa developers"
licence_line="$licence_tag GPL-3.0-or-later"
# REUSE-IgnoreEnd

check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
# The files: those named (as paths in the project), or every file git tracks or would track.
files=()
for path in "$@"; do files+=("$(realpath -m --relative-to="$root" "$path")"); done
cd "$root"
if ((${#files[@]} == 0)); then
  mapfile -d '' -t files < <(git ls-files -z --cached --others --exclude-standard)
fi

# The comment syntax of a file: hash (# ...), slashes (// ...), html (<!-- ... -->),
# scd (; ...), or nothing for a file that takes no comment.
syntax() {
  local path=$1 name=${1##*/}
  case $path in
    LICENSE | LICENSE.* | COPYING* | LICENSES/* | .reuse/* | *.license) return ;;
    debian/changelog | debian/copyright | debian/source/*) return ;;
    debian/rules | debian/control | debian/*.lintian-overrides | debian/*.install | debian/*.links | debian/*.docs)
      echo hash; return ;;
  esac
  name=${name%.in}   # a template takes the syntax of the file it makes
  case $name in
    *.cpp | *.cc | *.cxx | *.c | *.h | *.hpp | *.hh) echo slashes ;;
    CMakeLists.txt | *.cmake | *.sh | *.bash | *.py | *.awk | *.desktop | *.conf | *.yml | *.yaml | \
      *.toml | .gitignore | .gitattributes | .clang-format | .clang-tidy | .editorconfig) echo hash ;;
    *.md | *.xml) echo html ;;
    *.scd) echo scd ;;
    *) # A script without an extension (.ci/run): its shebang tells.
      if head -c 2 "$path" | grep -q '^#!'; then echo hash; fi ;;
  esac
}

# How many lines stay above the SPDX lines.
lines_before() {
  local path=$1 syntax=$2 first
  first=$(head -n 1 "$path")
  case $syntax in
    hash)
      if [[ $first == '#!'* ]]; then
        # Python reads its coding line only from the first two lines.
        if [[ $path == *.py ]] && sed -n 2p "$path" | grep -qE '^[[:space:]]*#.*coding[:=]'; then
          echo 2
        else
          echo 1
        fi
        return
      fi ;;
    html) [[ $first == '<?xml'* ]] && { echo 1; return; } ;;
    scd) echo 1; return ;;  # the title line, RADIKSA(1), must come first
  esac
  echo 0
}

comment() {
  case $1 in
    hash) echo "# $2" ;;
    slashes) echo "// $2" ;;
    html) echo "<!-- $2 -->" ;;
    scd) echo "; $2" ;;
  esac
}

lacking=0
for path in "${files[@]}"; do
  [[ -f $path && ! -L $path ]] || continue
  syntax=$(syntax "$path")
  [[ -n $syntax ]] || continue
  top=$(head -n 20 "$path")
  add=()
  grep -qF "$copyright_tag" <<<"$top" || add+=("$(comment "$syntax" "$copyright_line")")
  grep -qF "$licence_tag" <<<"$top" || add+=("$(comment "$syntax" "$licence_line")")
  ((${#add[@]} > 0)) || continue
  lacking=$((lacking + 1))
  if ((check)); then
    echo "$path"
    continue
  fi
  before=$(lines_before "$path" "$syntax")
  new=$(mktemp)
  awk -v before="$before" -v block="$(printf '%s\n' "${add[@]}")" '
    function put() { print block; done = 1 }
    NR == before + 1 { put(); if ($0 != "") print "" }
    { print }
    END { if (!done) put() }' "$path" >"$new"
  # Written in place, so that the file keeps its mode.
  cat "$new" >"$path"
  rm -f "$new"
  echo "added SPDX lines: $path"
done

if ((check && lacking > 0)); then
  echo "$lacking file(s) lack SPDX lines; scripts/add-spdx-headers.sh adds them" >&2
  exit 1
fi
