#!/usr/bin/env bash
# Checks which layer includes which, in every source file under ROOT/src (default: this checkout).
#   engine  src/platform                                   includes only the engine
#   game    src/core interaction characters rooms ui kits services   includes the engine and the game
#   content src/content                                    includes anything
# Content is reached only from app/, tests and benches, which this does not scan.
# Prints each offending include as FILE:LINE and exits 1; exits 2 when ROOT has no src/platform.
# The game folders are the same list as SUNNY_GAME_DIRS in CMakeLists.txt.
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
if [ ! -d "$root/src/platform" ]; then
  echo "check_layering: $root has no src/platform; nothing to check" >&2
  exit 2
fi
cd "$root"

find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) | LC_ALL=C sort |
awk '
function layer_of(path,   parts) {
  split(path, parts, "/")
  if (parts[1] != "src") return ""
  if (parts[2] == "platform") return "engine"
  if (parts[2] == "content") return "content"
  if (parts[2] in game_dirs) return "game"
  return ""
}
# Joins dir and rel and folds "." and ".." away, as the file system would.
function normalise(dir, rel,   parts, n, i, out, depth) {
  n = split(dir "/" rel, parts, "/")
  depth = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (depth > 0) depth--; continue }
    out[++depth] = parts[i]
  }
  path = ""
  for (i = 1; i <= depth; i++) path = path (i > 1 ? "/" : "") out[i]
  return path
}
# The layer an include reaches: a path next to the including file wins, as it does for the
# compiler; otherwise the first folder names the layer, as with src/ on the include path.
function target_layer(file, inc,   dir, local) {
  dir = file
  sub(/\/[^\/]*$/, "", dir)
  local = normalise(dir, inc)
  if (inc ~ /^\.\.?\// || (local in exists)) return layer_of(local)
  return layer_of("src/" inc)
}
function allowed(from, to) {
  if (from == "engine") return to != "game" && to != "content"
  if (from == "game") return to != "content"
  return 1
}
BEGIN {
  split("core interaction characters rooms ui kits services", names, " ")
  for (i in names) game_dirs[names[i]] = 1
  describe["engine"] = "the engine"
  describe["game"] = "game code"
  describe["content"] = "content"
  bad = 0
}
{ files[++count] = $0; exists[$0] = 1 }
END {
  for (f = 1; f <= count; f++) {
    file = files[f]
    from = layer_of(file)
    line_no = 0
    while ((getline line < file) > 0) {
      line_no++
      if (from == "" || line !~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) continue
      inc = line
      sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", inc)
      sub(/[>"].*$/, "", inc)
      to = target_layer(file, inc)
      if (to != "" && !allowed(from, to)) {
        printf "%s:%d: %s includes %s: %s\n", file, line_no, describe[from], describe[to], inc
        bad++
      }
    }
    close(file)
  }
  if (bad > 0) {
    printf "%d include(s) cross a layer; see the rules at the top of scripts/check_layering.sh\n", bad
    exit 1
  }
  printf "layering: %d files checked, no include crosses a layer\n", count
}
'
