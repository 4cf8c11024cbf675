#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Quillora.
# Does nothing when everything is already there; uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6
  qt6-qpa-plugins libgl-dev
  fonts-liberation2
)
# Extra tools: --test for the test suite, --tools for looking at the real
# windows on a virtual screen (xvfb-run, screenshots, scripted keys).
case "${1:-}" in
  --test) packages+=(poppler-utils xvfb xauth desktop-file-utils appstream dpkg-dev) ;;
  --tools) packages+=(xvfb xauth imagemagick xdotool) ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
