#!/usr/bin/env bash
# Rebuilds the Windows icon qada-counter.ico from qada-counter.svg. The .ico is
# kept in the repository so that a Windows build needs neither librsvg nor
# icoutils; run this (Debian: librsvg2-bin, icoutils) after changing the SVG.
# The small sizes are stored as bitmaps, the large ones as PNG, as Windows
# itself does.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

entries=()
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$here/qada-counter.svg"
  if ((size >= 64)); then
    entries+=("--raw=$work/$size.png")
  else
    entries+=("$work/$size.png")
  fi
done
icotool --create --output="$here/qada-counter.ico" "${entries[@]}"
