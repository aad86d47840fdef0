#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  freeglut3-dev libglew-dev libopenal-dev libopenal1 libx11-dev libxtst-dev
  console-setup-linux libpng-dev
  libgtest-dev googletest
  xvfb xdotool x11-utils x11-apps imagemagick
)

as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi

"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends \
  "${packages[@]}"
