#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, bake and test, when any are missing.
set -euo pipefail
list="$(dirname "$0")/packages.txt"
missing=()
while read -r package; do
  [ -n "$package" ] || continue
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done <"$list"
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "sudo is not installed: run tools/setup.sh as root, or install sudo first" >&2
    exit 1
  fi
  echo "(through sudo, since you are not root)"
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
