#!/usr/bin/env bash
# The end of a session (SIGTERM) must end the application through its normal
# quit path, which finishes pending writes, not kill it mid-write. (With a press
# on its way to a slow disk, every way of ending is driven in app_data_safety.)
set -u
app=$1
data=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$data" "$runtime"' EXIT
XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "$app" &
pid=$!
# Up once it listens for a second start's activation.
for _ in $(seq 200); do
  [[ -n $(find "$runtime" "$data" -type s 2>/dev/null) ]] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $(find "$runtime" "$data" -type s 2>/dev/null) ]]; then
  echo "the application never listened for a second start"
  kill -KILL "$pid" 2>/dev/null
  exit 1
fi
kill -TERM "$pid"
wait "$pid"
status=$?
if [[ $status -ne 0 ]]; then
  echo "the application ended with status $status after SIGTERM"
  exit 1
fi
