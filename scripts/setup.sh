#!/usr/bin/env bash
# Installs what the suite needs to build, test and run, from Debian's packages.
set -euo pipefail
pkgs=(cmake ninja-build g++ clang libclang-rt-14-dev
      qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
      libgtest-dev libgmock-dev libbenchmark-dev
      poppler-utils xvfb xauth fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 xdg-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
