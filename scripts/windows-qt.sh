#!/usr/bin/env bash
# Qt 6.4.2 for Windows (MinGW-w64, x86-64), where the Windows build finds it.
#
#   scripts/windows-qt.sh            unpack the prebuilt Qt into the cache, once
#   scripts/windows-qt.sh --prefix   print the folder the build points at
#   scripts/windows-qt.sh --build SOURCES
#                                    build it from Qt's sources instead (hours, once)
#
# The cache is ${XDG_CACHE_HOME:-~/.cache}/qada-windows-qt/6.4.2/qt6-mingw, keyed by the Qt version
# so that another version never mixes with it. The prebuilt archive is looked for in
# $QADA_WINDOWS_QT_ARCHIVE, then in ../shared/windows-qt/ beside this checkout, then in
# /work/shared/windows-qt/. Qt stays outside the
# source tree: the build only points at it (QADA_WINDOWS_QT).
set -euo pipefail

qt_version=6.4.2
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/qada-windows-qt/$qt_version
prefix=$cache_root/qt6-mingw
ready=$prefix/.qada-unpacked

case "${1:-}" in
--prefix)
    echo "$prefix"
    exit 0
    ;;
--build)
    sources=${2:?"--build needs the folder that holds Qt's source archives"}
    exec bash "$here/windows-qt-build.sh" "$sources" "$cache_root/work" "$prefix"
    ;;
"") ;;
*)
    echo "usage: $0 [--prefix | --build SOURCES]" >&2
    exit 2
    ;;
esac

if [[ -f $ready ]]; then
    exit 0
fi

# The shared folder lies beside the checkout; a clone made elsewhere finds
# it at the workplace's own place.
archive=${QADA_WINDOWS_QT_ARCHIVE:-}
if [[ -z $archive ]]; then
    for candidate in "$here/../../shared/windows-qt/qt6-mingw.tar.xz" /work/shared/windows-qt/qt6-mingw.tar.xz; do
        if [[ -f $candidate ]]; then
            archive=$candidate
            break
        fi
    done
fi
if [[ ! -f $archive ]]; then
    echo "No Qt for Windows: qt6-mingw.tar.xz is not in ../shared/windows-qt/. Give its place as QADA_WINDOWS_QT_ARCHIVE, or build it" >&2
    echo "from Qt's sources with: $0 --build SOURCES (README, \"Building for Windows\")." >&2
    exit 1
fi

# Unpacked beside the cache and moved into place whole, so that an interrupted
# unpack never leaves a half prefix that looks ready.
mkdir -p "$cache_root"
staging=$(mktemp -d "$cache_root/unpacking.XXXXXX")
trap 'rm -rf "$staging"' EXIT
echo "Unpacking Qt $qt_version for Windows into $prefix"
tar -xJf "$archive" -C "$staging"
if [[ ! -f $staging/qt6-mingw/lib/cmake/Qt6/qt.toolchain.cmake ]]; then
    echo "$archive does not hold qt6-mingw/ with Qt's CMake files" >&2
    exit 1
fi
rm -rf "$prefix"
mv "$staging/qt6-mingw" "$prefix"
touch "$ready"
