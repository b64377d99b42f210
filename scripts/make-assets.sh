#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the program's pictures, which are committed in assets/:
#   assets/background.jpg            1920 x 1080 baseline JFIF JPEG, a blue tunnel of 0/1 digits
#   assets/background-810x490.jpg    the same picture at the size it is shown: stretched to the
#   assets/background-1620x980.jpg   window's client area, at 1x and at 2x the pixel density
#   assets/background-810x490.rgb32  the 1x picture as Qt's reader decodes it, raw RGB32 pixels:
#                                    what the program shows when the window opens, undecoded
#   assets/icon.png                  32 x 32, white "0" and "1" on a teal ground, 16-colour palette
# (The desktop icons of the same design, in every size, come from scripts/make-icons.sh.)
# Needs ImageMagick 6 (convert), awk, the Liberation fonts (fonts-liberation), and g++ with Qt's
# headers (qt6-base-dev) for the decoder of the pixels.
# Run it from anywhere; it writes next to itself in ../assets. The output depends only on
# this script, the ImageMagick/libjpeg versions and the fonts, so reruns give the same files.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/.." && pwd)/assets
mono=/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf
mono_bold=/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf
quality=${QUALITY:-92}   # tuned so that the picture comes out at about 370 KB

for f in "$mono" "$mono_bold"; do
  [[ -r $f ]] || { echo "missing font $f (apt-get install fonts-liberation)" >&2; exit 1; }
done
command -v convert >/dev/null || { echo "ImageMagick's convert is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

W=1920 H=1080 CX=960 CY=540

# --- The digits on the tunnel wall -------------------------------------------------------
# The wall is a log-polar grid: ring i lies at radius R0 * q^i and its digits are sized in
# proportion to the radius, so every ring holds the same number of digits and the rows look
# as if they recede evenly down the tunnel. Each digit stands with its top towards the centre.
# Which digit, and how bright, comes from a Park-Miller generator with a fixed seed (exact in
# awk's doubles), so the picture is the same on every run and with every awk.
awk -v W=$W -v H=$H -v CX=$CX -v CY=$CY -v font="$mono" '
function rnd() { seed = (seed * 16807) % 2147483647; return seed / 2147483647 }
function clamp(v) { return v < 0 ? 0 : (v > 255 ? 255 : v) }
BEGIN {
  seed = 20240917
  pi = atan2(0, -1)
  N = 84                      # digits per ring
  q = 0.905                   # radius ratio of neighbouring rings
  r = 1230                    # outermost ring, just past the corners
  printf "viewbox 0 0 %d %d\n", W, H
  printf "font \"%s\"\ntext-anchor middle\nstroke none\n", font
  for (ring = 0; r > 26; ring++) {
    size = r * 0.085
    depth = log(1230 / r) / log(1230 / 26)         # 0 at the mouth, 1 deep inside
    twist = ring * 0.5                              # each ring turns half a digit: a brick pattern
    for (k = 0; k < N; k++) {
      if (k % 14 == 13) continue                    # a gap every 14 digits: the seams of the wall
      t = (k + twist) * 2 * pi / N
      s = sin(t); c = cos(t)
      x = CX + r * c; y = CY + r * s * 0.96
      d = (rnd() < 0.5) ? "0" : "1"
      glow = rnd()
      # Near the mouth the digits are a dim steel blue; deeper in they take on the light.
      red = clamp(40 + 150 * depth + 40 * glow)
      grn = clamp(110 + 120 * depth + 40 * glow)
      blu = clamp(200 + 55 * depth + 20 * glow)
      op = 0.35 + 0.45 * depth + 0.2 * glow
      if (op > 1) op = 1
      printf "push graphic-context\n"
      printf "affine %.5f %.5f %.5f %.5f %.2f %.2f\n", s, -c, c, s, x, y
      printf "fill \"rgb(%d,%d,%d)\"\nfill-opacity %.3f\nfont-size %.2f\n", red, grn, blu, op, size
      printf "text 0,%.2f \"%s\"\n", size * 0.36, d
      printf "pop graphic-context\n"
    }
    r *= q
  }
}' > "$work/digits.mvg"

# The digits on a transparent sheet. (Read as an mvg: file: the usual ImageMagick policy
# refuses "-draw @file".)
convert -size ${W}x${H} -background none mvg:"$work/digits.mvg" "$work/digits.png"

# --- The tunnel ----------------------------------------------------------------------------
# Depth shading: a radial ramp (0 at the centre, 1 at the rim) pushed through a colour map
# that runs from a white core through cyan and blue to a dark navy mouth.
convert -size ${W}x${H} radial-gradient:black-white "$work/ramp.png"
convert -size 1x1 xc:'#ffffff' xc:'#c4ecff' xc:'#56b4f4' xc:'#1a62c4' \
  xc:'#0c3488' xc:'#07215e' xc:'#04123c' xc:'#020a24' +append -filter Cubic -resize 512x1! "$work/clut.png"
convert "$work/ramp.png" "$work/clut.png" -clut "$work/tunnel.png"

# Digits with a soft glow, laid on the tunnel; a light vignette darkens the corners and a
# faint grain keeps the long dark gradients from banding. The grain comes from a fixed seed
# on one thread, so it is the same on every run.
convert -limit thread 1 -seed 1 "$work/tunnel.png" \
  \( "$work/digits.png" -channel A -evaluate multiply 0.9 +channel -blur 0x7 \) -compose Screen -composite \
  "$work/digits.png" -compose Over -composite \
  \( -size ${W}x${H} radial-gradient:'#ffffff'-'#5a5a70' -gamma 1.3 \) -compose Multiply -composite \
  -attenuate 0.1 +noise Gaussian \
  "$work/background.png"

# Baseline (not progressive) JFIF, no metadata; the full-size one YCbCr 4:2:0.
jpeg() {  # output, chroma sampling factors, quality, [further convert options]
  local output=$1 sampling=$2 q=$3
  shift 3
  convert "$work/background.png" "$@" -strip -colorspace sRGB -type TrueColor \
    -sampling-factor "$sampling" -interlace None -define jpeg:optimize-coding=true \
    -quality "$q" "$output"
}
jpeg "$out/background.jpg" 2x2,1x1,1x1 "$quality"

# The picture as the window shows it, stretched (aspect not kept) to its client area of
# 810 x 490 at 1x and 2x, so that the program only decodes it. Shown pixel for pixel, it keeps
# its colour at full resolution (4:4:4), with the quality set so that it is at least as close
# to the lossless picture as the full-size JPEG decoded at half scale and stretched to the
# window (PSNR against the lossless picture stretched alike, 1x: 42.7 dB against 42.2; 2x:
# 41.3 dB against 41.0).
jpeg "$out/background-810x490.jpg" 1x1,1x1,1x1 95 -resize 810x490!
jpeg "$out/background-1620x980.jpg" 1x1,1x1,1x1 91 -resize 1620x980!

# The 1x picture decoded ahead of time by Qt's own reader (scripts/picture-pixels.cpp), so that
# the first frame is pixel for pixel what decoding the JPEG at start-up showed, without the
# decode: 1.6 MB in the program instead of 150 KB.
g++ -std=c++20 -O1 -fPIC $(pkg-config --cflags Qt6Gui) "$here/picture-pixels.cpp" $(pkg-config --libs Qt6Gui) \
  -o "$work/picture-pixels"
"$work/picture-pixels" "$out/background-810x490.jpg" "$out/background-810x490.rgb32"

# --- The icon ------------------------------------------------------------------------------
convert -size 32x32 xc:'#008080' -font "$mono_bold" -fill white -pointsize 21 \
  -gravity center -annotate -7+0 '0' -annotate +8+0 '1' \
  -strip -colors 16 -define png:exclude-chunks=date,time -define png:bit-depth=4 \
  PNG8:"$out/icon.png"

ls -l "$out"/background*.jpg "$out"/background*.rgb32 "$out/icon.png"
