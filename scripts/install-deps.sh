#!/usr/bin/env bash
# Installs every Debian package the build, the app and the tests need.
# Idempotent: does nothing but a quick check when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  qt6-httpserver-dev libqt6websockets6-dev
  qt6-charts-dev qt6-positioning-dev qt6-multimedia-dev
  qt6-qpa-plugins libqt6positioning6-plugins
  qtkeychain-qt6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
