#!/usr/bin/env bash
# Makes sure clang and its libFuzzer runtime are installed for the fuzz build.
# As root it installs what is missing; otherwise it prints the apt-get line and fails.
set -euo pipefail

packages=(clang-14 libclang-rt-14-dev cmake ninja-build nlohmann-json3-dev libspdlog-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >&2
  apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
else
  echo "Missing packages for the fuzzers. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
