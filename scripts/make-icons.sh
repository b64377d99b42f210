#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the program's desktop icons, which are committed in assets/icons/:
#   assets/icons/hicolor/scalable/apps/lt.radiksa.radiksa.svg   the icon as outlines
#   assets/icons/hicolor/NxN/apps/lt.radiksa.radiksa.png        N = 16 22 24 32 48 64 128 256
# The design is the window icon's (assets/icon.png, made by make-assets.sh): a white "0" and
# "1" in Liberation Mono Bold on a teal ground, the em 21/32 of the side, each digit centred
# in its text box and moved 7/32 to the left and 8/32 to the right. Here the two glyphs are
# taken from the font as outlines, so the SVG needs no font, and every PNG is that same
# outline filled at its own size (not a scaled picture), so all sizes are equally sharp.
# Needs ImageMagick 6 (convert), Debian's python3 with fontTools (python3-fonttools) and
# fonts-liberation. Run it from anywhere; reruns give the same files.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/.." && pwd)/assets/icons/hicolor
app_id=lt.radiksa.radiksa
font=/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf
python=/usr/bin/python3   # Debian's, which has python3-fonttools
sizes=(16 22 24 32 48 64 128 256)

[[ -r $font ]] || { echo "missing font $font (apt-get install fonts-liberation)" >&2; exit 1; }
command -v convert >/dev/null || { echo "ImageMagick's convert is needed" >&2; exit 1; }
"$python" -c 'import fontTools' 2>/dev/null || { echo "fontTools is needed (apt-get install python3-fonttools)" >&2; exit 1; }

# The outlines of "0" and "1" as one SVG path in the icon's 32 x 32 units. ImageMagick
# centres a text by its advance and by the font's ascent + descent; the same is done here.
path=$("$python" - "$font" <<'PY'
import sys
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
side, em = 32.0, 21.0
scale = em / font["head"].unitsPerEm
ascent, descent = font["hhea"].ascent, -font["hhea"].descent
baseline = (side - (ascent + descent) * scale) / 2 + ascent * scale
glyphs = font.getGlyphSet()
cmap = font.getBestCmap()
pen = SVGPathPen(glyphs, ntos=lambda v: ("%.3f" % v).rstrip("0").rstrip("."))
for char, shift in (("0", -7.0), ("1", 8.0)):
    glyph = glyphs[cmap[ord(char)]]
    left = (side - glyph.width * scale) / 2 + shift
    glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, left, baseline)))
print(pen.getCommands())
PY
)

teal='#008080'
mkdir -p "$out/scalable/apps"
cat > "$out/scalable/apps/$app_id.svg" <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 32 32">
  <title>Radiksa</title>
  <rect width="32" height="32" fill="$teal"/>
  <path fill="#ffffff" d="$path"/>
</svg>
SVG

for n in "${sizes[@]}"; do
  dir="$out/${n}x${n}/apps"
  mkdir -p "$dir"
  k=$(awk -v n="$n" 'BEGIN { printf "%.6f", n / 32 }')
  convert -size "${n}x${n}" xc:"$teal" -fill white -stroke none \
    -draw "affine $k 0 0 $k 0 0 path '$path'" \
    -strip -define png:exclude-chunks=date,time -define png:color-type=2 "$dir/$app_id.png"
done

find "$out" -type f | sort | xargs ls -l
