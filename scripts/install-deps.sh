#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any are missing.
# As root it runs apt-get; otherwise it prints the exact command and stops.
set -eu
packages=(g++ cmake ninja-build pkg-config libwxgtk3.2-dev libgtk-3-dev libx11-dev libxtst-dev libgtest-dev xvfb xauth locales fonts-dejavu-core libsqlite3-dev lld poppler-utils dbus-daemon at-spi2-core)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
