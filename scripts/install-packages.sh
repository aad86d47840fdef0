#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, only those missing:
# when every one is installed it runs no apt-get at all, so it needs neither root nor the
# network. Besides dpkg-query, id, sudo, env and apt-get it uses only bash's builtins.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libglut-dev libglew-dev libopenal-dev libopenal1 libx11-dev libxtst-dev
  console-setup-linux libpng-dev
  libgtest-dev googletest
  xvfb xdotool x11-utils x11-apps imagemagick
  clang-tidy-19
)

# dpkg-query names only the packages it knows, and says why for the rest on stderr; a package
# removed with its configuration kept is known but not installed.
declare -A installed=()
while read -r name status; do
  if [[ $status == installed ]]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null)

missing=()
for package in "${packages[@]}"; do
  if [[ -z ${installed[$package]:-} ]]; then missing+=("$package"); fi
done
if ((${#missing[@]} == 0)); then exit 0; fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    printf 'These packages are missing: %s\n' "${missing[*]}" >&2
    printf 'There is no sudo here; install them as root, then run this again:\n' >&2
    printf "    su -c 'apt-get update && apt-get install -y --no-install-recommends %s'\n" \
      "${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "${missing[@]}"
