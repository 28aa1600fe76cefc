#!/usr/bin/env bash
# Installs the Debian packages the project needs that this machine lacks, and says which.
# Usage: scripts/install-deps.sh [run|test]
set -euo pipefail
mode=${1:-test}

pkgs=(cmake g++ make pkg-config qt6-base-dev libgl-dev
      libsmbclient-dev smbclient samba-common-bin fonts-wqy-microhei qt6-translations-l10n
      libgtest-dev)
if [ "$mode" = test ]; then
  pkgs+=(samba xvfb xauth iproute2 libxkbcommon-x11-0 libxcb-cursor0 libxcb-icccm4
         libxcb-image0 libxcb-keysyms1 libxcb-render-util0 libxcb-shape0 libxcb-xinerama0
         libxcb-randr0 libxcb-xkb1
         clang libclang-rt-dev)  # the fuzz targets: clang and its libFuzzer
fi

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: nothing to install"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"
SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"
