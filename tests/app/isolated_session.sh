#!/usr/bin/env bash
# Runs a command in a desktop session of its own: its own runtime folder, session
# bus and X server (looked for from display number $1 up), so that end-to-end
# tests can run beside each other. The accessibility bus keeps its socket in
# the runtime folder; a shared one lets one session's applications register
# with another session's screen-reader registry.
set -u
first_display=$1
shift
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
# QADA_SCREEN gives another screen size (default 1280x900x24).
XDG_RUNTIME_DIR=$runtime dbus-run-session -- xvfb-run -a -n "$first_display" \
  -s "-screen 0 ${QADA_SCREEN:-1280x900x24}" "$@"
