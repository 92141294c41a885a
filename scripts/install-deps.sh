#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and benchmarking need.
# Does nothing when they are all present.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake pkg-config
  # Qt 6 Quick with the Material controls, and its test module
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml
  qml6-module-qtqml-workerscript qml6-module-qttest
  # the desktop's save and open dialogs
  qml6-module-qtquick-dialogs
  # Qt Linguist's tools: the translations are extracted (lupdate) and
  # compiled (lrelease) by the build
  qt6-l10n-tools qt6-tools-dev
  # Qt's own texts in the offered languages, and the Arabic and Urdu faces
  qt6-translations-l10n fonts-noto-core
  # libraries
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  # icons and the emoji of a few labels
  fonts-material-design-icons-iconfont fonts-noto-color-emoji
  # time zones for the daylight-saving tests
  tzdata
  # a display for `make run` on a headless machine and for screenshots
  xvfb xauth libgl1-mesa-dri
  # the installed application: icons rendered from the SVG, the menu entry and
  # AppStream checks, the package's library dependencies, and a look at the
  # started window (its class, icon and contents)
  librsvg2-bin desktop-file-utils appstream dpkg-dev xdotool x11-utils x11-apps
  # the end-to-end tests of the real executable: a session bus and the
  # accessibility tree a screen reader reads, X input, a window manager
  dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0 openbox
  # the Windows build and its tests: MinGW-w64, GoogleTest's sources to build
  # with it, Wine to run the tests, NSIS for the installer, xz to unpack Qt
  # for Windows (scripts/windows-qt.sh)
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine64 nsis xz-utils
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
