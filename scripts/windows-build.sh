#!/usr/bin/env bash
# The Windows cross build (MinGW-w64), run by `make windows` and `make test`.
#
#   scripts/windows-build.sh BUILD_DIR JOBS
#
# With Qt for Windows in QADA_WINDOWS_QT (by default the cache that
# `make windows-qt` fills), the whole application, its tests, the folder that
# runs without Qt and the installer; without it, the Qt-free core and its
# tests only, and one line saying what was left out. Either way the tests run
# under Wine, from the Linux tree's ctest.
set -euo pipefail
build_dir=$1
jobs=${2:-2}
here=$(cd "$(dirname "$0")" && pwd)
qt=${QADA_WINDOWS_QT:-$(bash "$here/windows-qt.sh" --prefix)}

if [[ -f $qt/lib/cmake/Qt6/qt.toolchain.cmake ]]; then
    mode=app
    flags=(-DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/../cmake/mingw-w64-x86_64.cmake"
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
        -DQADA_WINDOWS_QT="$qt" -DQADA_CORE_ONLY=OFF)
else
    mode=core
    echo "Windows application tests skipped: no Qt for Windows in $qt (\`make windows-qt\` puts it there)."
    flags=(-DCMAKE_TOOLCHAIN_FILE="$here/../cmake/mingw-w64-x86_64.cmake" -DQADA_CORE_ONLY=ON)
fi

# A tree configured for the other kind (or another Qt) cannot switch its
# toolchain: it is configured afresh (its Wine prefix is kept).
stamp=$build_dir/qada-windows-mode
if [[ -f $build_dir/CMakeCache.txt && "$(cat "$stamp" 2>/dev/null)" != "$mode $qt" ]]; then
    rm -rf "$build_dir/CMakeCache.txt" "$build_dir/CMakeFiles"
fi
cmake --no-warn-unused-cli -S "$here/.." -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
    -DQADA_SANITIZED_TESTS=OFF "${flags[@]}" >/dev/null
echo "$mode $qt" >"$stamp"
MAKEFLAGS="${MAKEFLAGS:-} --no-print-directory" cmake --build "$build_dir" -j "$jobs"
