#!/usr/bin/env bash
# Checks Qada Counter as a person gets it: installed by `cmake --install` into a
# temporary DESTDIR (mode "install"), or from the Debian package that CPack
# makes, unpacked with dpkg-deb (mode "deb"). In both it checks the menu entry,
# the AppStream metainfo and the icons, then starts the installed executable
# under Xvfb on an empty data folder and looks at its window.
#
#   installed_app_test.sh install|deb <build dir> <app id> <version>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
icon_sizes=(16 24 32 48 64 128 256)

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The value of one key of the desktop file's main group.
desktop_key() {
  sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1" | head -n 1
}

# Width and height from a PNG's header, or nothing when the file is no PNG.
png_size() {
  [[ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" == 89504e470d0a1a0a ]] || return 0
  echo "$(od -An -tu4 --endian=big -j16 -N4 "$1" | tr -d ' ')x$(od -An -tu4 --endian=big -j20 -N4 "$1" | tr -d ' ')"
}

check_tree() {
  local prefix=$1 app_id=$2 version=$3
  local share=$prefix/share
  [[ -x "$prefix/bin/qada-counter" ]] || fail "no executable at $prefix/bin/qada-counter"

  local desktop=$share/applications/$app_id.desktop report key
  if [[ ! -f "$desktop" ]]; then
    fail "no desktop file $desktop"
  else
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    [[ -z "$report" ]] || fail "desktop-file-validate reports: $report"
    [[ "$(desktop_key "$desktop" Name)" == "Qada Counter" ]] || fail "desktop Name is '$(desktop_key "$desktop" Name)'"
    [[ "$(desktop_key "$desktop" Icon)" == "$app_id" ]] || fail "desktop Icon is not $app_id"
    [[ "$(desktop_key "$desktop" Exec)" == qada-counter ]] || fail "desktop Exec does not start qada-counter"
    for key in Comment Categories Keywords StartupWMClass; do
      [[ -n "$(desktop_key "$desktop" "$key")" ]] || fail "desktop file has no $key"
    done
  fi

  local metainfo=$share/metainfo/$app_id.metainfo.xml
  if [[ ! -f "$metainfo" ]]; then
    fail "no metainfo $metainfo"
  else
    report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
      fail "metainfo does not launch $app_id.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
  fi

  local size png actual
  for size in "${icon_sizes[@]}"; do
    png=$share/icons/hicolor/${size}x$size/apps/$app_id.png
    if [[ ! -f "$png" ]]; then
      fail "no $size px icon $png"
      continue
    fi
    actual=$(png_size "$png")
    [[ "$actual" == "${size}x$size" ]] || fail "$png is ${actual:-no PNG}, not ${size}x$size"
  done
  grep -q "<svg" "$share/icons/hicolor/scalable/apps/$app_id.svg" 2>/dev/null || fail "no scalable icon"
}

# Starts the installed executable under Xvfb, on empty data, configuration and
# runtime folders of its own; the checks of the window run inside the X server.
check_start() {
  local prefix=$1 app_id=$2 home=$scratch/home
  mkdir -p "$home/data" "$home/config" "$home/cache" "$home/runtime" "$home/tmp"
  chmod 700 "$home/runtime"
  if ! HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/runtime TMPDIR=$home/tmp \
    xvfb-run -a -s "-screen 0 1400x1100x24" "$here" --window "$prefix" "$app_id" >"$scratch/start.log" 2>&1; then
    fail "the installed application in $prefix:"
    sed 's/^/  | /' "$scratch/start.log" >&2
  fi
}

# Whether the window shows the home screen: mostly the theme's surface colour
# with the three action buttons on it in their tertiary, secondary and primary
# fills. A window that failed to load its screen is blank.
home_screen_drawn() {
  xwd -silent -id "$1" >"$scratch/window.xwd" || return 1
  local header_size colours
  header_size=$(od -An -tu4 --endian=big -N4 "$scratch/window.xwd" | tr -d ' ')
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$scratch/window.xwd" | tr -d ' ')
  # 32-bit pixels, read as host-order words: 0xXXRRGGBB.
  od -An -v -tx4 -w4 -j $((header_size + 12 * colours)) "$scratch/window.xwd" | awk '
    { total++; count[substr($1, 3)]++ }
    END {
      exit !(total > 0 && count["151218"] > total / 5 &&
             count["f0b7c5"] > 1000 && count["cdc2db"] > 1000 && count["d3bcfd"] > 1000)
    }'
}

window_checks() {
  local prefix=$1 app_id=$2 errors=$scratch/stderr status=0
  "$prefix/bin/qada-counter" 2>"$errors" &
  local pid=$!
  local wid='' deadline=$((SECONDS + 60))
  while [[ -z "$wid" ]] && kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
    wid=$(xdotool search --onlyvisible --name '^Qada Counter$' 2>/dev/null | head -n 1) || true
    [[ -n "$wid" ]] || sleep 0.2
  done
  if [[ -z "$wid" ]]; then
    echo "no visible window titled 'Qada Counter'"
    status=1
  else
    # Desktops match the window to its menu entry by its class.
    local wm_class expected_class
    wm_class=$(xprop -id "$wid" WM_CLASS)
    expected_class=$(desktop_key "$prefix/share/applications/$app_id.desktop" StartupWMClass)
    if [[ "$wm_class" != *", \"$expected_class\"" ]]; then
      echo "the window's $wm_class does not end in StartupWMClass \"$expected_class\""
      status=1
    fi
    # The icon is set once the first frame is out: wait for it a little.
    local icons size icon_deadline=$((SECONDS + 10))
    while :; do
      icons=$(xprop -len 4000000 -id "$wid" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
      [[ -z "$icons" && SECONDS -lt icon_deadline ]] || break
      sleep 0.2
    done
    for size in "${icon_sizes[@]}"; do
      if ! grep -qx "Icon ($size x $size)" <<<"$icons"; then
        echo "the window has no $size px icon; _NET_WM_ICON holds: $(tr '\n' ' ' <<<"$icons")"
        status=1
      fi
    done
    deadline=$((SECONDS + 30))
    until home_screen_drawn "$wid"; do
      if ((SECONDS > deadline)); then
        echo "the window does not show the home screen within 30 s"
        status=1
        break
      fi
      sleep 0.5
    done
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the application is no longer running"
    status=1
  fi
  kill -TERM "$pid" 2>/dev/null || true
  local exit_status=0
  wait "$pid" || exit_status=$?
  if ((exit_status != 0)); then
    echo "the application ended with status $exit_status after SIGTERM"
    status=1
  fi
  # A QML warning names its file; a clean start prints none.
  if grep -q 'qrc:/' "$errors"; then
    echo "QML warnings:"
    cat "$errors"
    status=1
  fi
  return $status
}

if [[ "$1" == --window ]]; then
  window_checks "$2" "$3"
  exit
fi

mode=$1
build_dir=$2
app_id=$3
version=$4
case "$mode" in
  install)
    # What `make install` runs, into a scratch DESTDIR.
    DESTDIR=$scratch/root cmake --install "$build_dir" --prefix /usr/local >"$scratch/install.log" ||
      { cat "$scratch/install.log" >&2; exit 1; }
    prefix=$scratch/root/usr/local
    ;;
  deb)
    cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" ||
      { cat "$scratch/cpack.log" >&2; exit 1; }
    deb=$scratch/cpack/qada-counter_${version}_$(dpkg --print-architecture).deb
    if [[ ! -f "$deb" ]]; then
      echo "FAIL: CPack made no $(basename "$deb"), only: $(ls "$scratch/cpack")" >&2
      exit 1
    fi
    info=$(dpkg-deb -I "$deb")
    [[ "$(sed -n 's/^ Package: //p' <<<"$info")" == qada-counter ]] || fail "the package is not named qada-counter"
    [[ "$(sed -n 's/^ Version: //p' <<<"$info")" == "$version" ]] || fail "the package's version is not $version"
    IFS=',' read -ra depends <<<"$(sed -n 's/^ Depends: //p' <<<"$info")"
    depends=("${depends[@]# }")
    # By hand: the QML modules loaded at run time and the icon font.
    for package in qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick \
      qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-templates \
      qml6-module-qtquick-window fonts-material-design-icons-iconfont; do
      printf '%s\n' "${depends[@]}" | grep -qx "$package" || fail "Depends lacks $package: ${depends[*]}"
    done
    # From dpkg-shlibdeps: the libraries the executable links, with minimum versions.
    for package in libqt6core6 libqt6gui6 libqt6qml6 libqt6quick6 libqt6quickcontrols2-6 libc6 libstdc++6; do
      printf '%s\n' "${depends[@]}" | grep -q "^$package (>= " || fail "Depends lacks $package (>= …): ${depends[*]}"
    done
    dpkg-deb -x "$deb" "$scratch/root"
    # The metainfo, the desktop file and the icons as AppStream's tools see them together.
    report=$(appstreamcli validate-tree --no-net "$scratch/root" 2>&1) || fail "appstreamcli validate-tree: $report"
    prefix=$scratch/root/usr
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac

check_tree "$prefix" "$app_id" "$version"
check_start "$prefix" "$app_id"
if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the installed application in $prefix is as expected"
