#!/usr/bin/env bash
# The end of a session (SIGTERM) must end the application through its normal
# quit path, which finishes pending writes, not kill it mid-write.
set -u
app=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
XDG_DATA_HOME="$data" QT_QPA_PLATFORM=offscreen "$app" &
pid=$!
sleep 2
kill -TERM "$pid"
wait "$pid"
status=$?
if [[ $status -ne 0 ]]; then
  echo "the application ended with status $status after SIGTERM"
  exit 1
fi
