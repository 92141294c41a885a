#!/usr/bin/env bash
# Builds Qt 6.4.2 for Windows x86-64 with Debian 12's MinGW-w64 (posix
# threads), shared libraries, Release, using Debian's own Qt 6.4.2 as the host
# tools: the Qt that scripts/windows-qt.sh otherwise unpacks. Hours on two
# cores, once. Run through `scripts/windows-qt.sh --build SOURCES`.
#
#   windows-qt-build.sh SOURCES WORKDIR PREFIX
#
# SOURCES holds qt6-base_6.4.2+dfsg.orig.tar.xz (Debian's qt6-base source:
# `apt-get source --download-only qt6-base` with a deb-src line) and
# qtdeclarative-everywhere-src-6.4.2.tar.xz (Qt's own release archive).
# Left out, as the application does not use them: Widgets, Sql, DBus, PrintSupport,
# Concurrent, Xml, Vulkan, ICU (Windows' own APIs serve), OpenSSL (schannel
# serves); from qtdeclarative QtQuick.Dialogs, the native style and the
# Fusion, Imagine, Universal and Windows styles, particles, QML debugging.
set -euo pipefail
sources=$(cd "$1" && pwd)
work=$2
prefix=$3
here=$(cd "$(dirname "$0")" && pwd)

host_packages=(g++-mingw-w64-x86-64-posix ninja-build cmake qt6-base-dev qt6-base-dev-tools qt6-declarative-dev
    qt6-declarative-dev-tools qt6-shadertools-dev qt6-shader-baker)
for package in "${host_packages[@]}"; do
    if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]]; then
        echo "Building Qt for Windows needs: ${host_packages[*]}" >&2
        exit 1
    fi
done

mkdir -p "$work"
cd "$work"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)

# qtbase, with the project's MinGW toolchain (static runtime off: Qt's DLLs
# import the runtime's DLLs, which the application ships beside them).
[[ -d qtbase-everywhere-src-6.4.2 ]] || tar -xf "$sources/qt6-base_6.4.2+dfsg.orig.tar.xz"
cmake -S qtbase-everywhere-src-6.4.2 -B qtbase "${common[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$here/../cmake/mingw-w64-x86_64.cmake" -DQADA_WINDOWS_QT=building \
    -DFEATURE_widgets=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_sctp=OFF -DFEATURE_system_zlib=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_opengl_desktop=ON
cmake --build qtbase
cmake --install qtbase
cp "$here/../cmake/mingw-w64-x86_64.cmake" "$prefix/mingw.cmake"

# qtdeclarative, against the qtbase just installed (Qt's toolchain file chainloads the MinGW one).
if [[ ! -d qtdeclarative-everywhere-src-6.4.2 ]]; then
    tar -xf "$sources/qtdeclarative-everywhere-src-6.4.2.tar.xz"
    sed -i -E 's/^( *)add_subdirectory\((quickdialogs2|quicknativestyle|quickcontrolstestutils)\)$/\1# &/' \
        qtdeclarative-everywhere-src-6.4.2/src/CMakeLists.txt
    sed -i -E 's/^( *)add_subdirectory\((fusion|imagine|universal|windows)\)$/\1# &/' \
        qtdeclarative-everywhere-src-6.4.2/src/quickcontrols2/CMakeLists.txt
fi
cmake -S qtdeclarative-everywhere-src-6.4.2 -B qtdeclarative "${common[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" -DQADA_WINDOWS_QT=building \
    -DFEATURE_qml_debug=OFF -DFEATURE_qml_profiler=OFF -DFEATURE_qml_preview=OFF \
    -DFEATURE_quick_particles=OFF -DFEATURE_quick_designer=OFF -DFEATURE_qml_xmllistmodel=OFF
cmake --build qtdeclarative
cmake --install qtdeclarative
touch "$prefix/.qada-unpacked"
echo "Qt for Windows is in $prefix"
