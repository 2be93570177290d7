#!/usr/bin/env bash
# Runs scripts/check_layering.sh on a fixture tree and compares what it reports.
#   check_layering_test.sh CHECK bad    the bad tree fails and names exactly bad.expected
#   check_layering_test.sh CHECK clean  the clean tree passes and names nothing
#   check_layering_test.sh CHECK empty  a folder without src/platform is refused, not passed
set -uo pipefail
check=$1
here=$(cd "$(dirname "$0")" && pwd)
case $2 in
  bad)   tree=$here/bad;   want_rc=1 ;;
  clean) tree=$here/clean; want_rc=0 ;;
  empty) tree=$(mktemp -d); trap 'rmdir "$tree"' EXIT; want_rc=2 ;;
  *) echo "unknown case $2" >&2; exit 2 ;;
esac

output=$("$check" "$tree" 2>&1)
rc=$?
echo "$output"
if [ "$rc" -ne "$want_rc" ]; then
  echo "FAIL: exit status $rc, expected $want_rc" >&2
  exit 1
fi
reported=$(grep '^src/' <<<"$output" || true)
expected=""
[ "$2" = bad ] && expected=$(cat "$here/bad.expected")
if [ "$reported" != "$expected" ]; then
  echo "FAIL: reported includes differ from the expected ones:" >&2
  diff <(echo "$expected") <(echo "$reported") >&2
  exit 1
fi
