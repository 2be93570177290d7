#!/usr/bin/env bash
# Runs a command and passes only when it exits with the expected status and its output holds
# the expected text: a crash or a silent success both fail.
# usage: expect-exit.sh STATUS TEXT COMMAND [ARGS...]
set -uo pipefail
want="$1"; text="$2"; shift 2
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne "$want" ]; then
  echo "expected exit status $want, got $status" >&2
  exit 1
fi
if ! grep -qF -- "$text" <<<"$output"; then
  echo "expected the output to mention: $text" >&2
  exit 1
fi
