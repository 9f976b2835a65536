#!/usr/bin/env bash
# Installs what building, testing and running Ombrel Quadrelle needs on Debian 12.
# Idempotent: installs only the packages that are missing, and says nothing when all are present.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 xvfb x11-utils x11-xserver-utils xdotool xcompmgr
  nsis icoutils
  imagemagick locales fonts-ipafont-gothic zip unzip python3 inotify-tools
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run this script as root (or install them with apt-get) and try again." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The Japanese end-to-end tests run Wine under ja_JP; the number-format tests need a locale whose
# decimal separator is a comma (de_DE).
wanted_locales=(ja_JP.UTF-8 de_DE.UTF-8)
generate=false
for wanted in "${wanted_locales[@]}"; do
  short=$(echo "${wanted%%.*}.utf8" | tr 'A-Z' 'a-z')
  if ! locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$short"; then
    generate=true
  fi
done
if $generate && [[ $(id -u) -eq 0 ]]; then
  for wanted in "${wanted_locales[@]}"; do
    sed -i "s/^# *\($wanted UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$wanted UTF-8" /etc/locale.gen || echo "$wanted UTF-8" >>/etc/locale.gen
  done
  locale-gen >/dev/null
fi
