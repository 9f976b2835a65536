#!/usr/bin/env bash
# Runs the end-to-end scenarios under Wine 10 (Debian 13's wine) as a report, beside the Wine 8 of
# this Debian 12 machine: the built program of this checkout is tested inside a Debian 13 root
# made with debootstrap once per machine, outside the checkout.
#   scripts/wine10-suite.sh [SCENARIO...]
# Needs root (debootstrap, chroot, bind mounts) and an existing Windows build (scripts/build.sh).
# Environment: QUADRELLE_WINE10_ROOT (default /var/tmp/quadrelle-wine10/root), E2E_DISPLAYS
# (default 600-799, apart from the Wine 8 suite's), E2E_JOBS.
# The report goes to e2e/out-wine10/ (one log a scenario) and to e2e/out-wine10/summary.txt. The
# exit status is that of the suite, so a caller can tell; it is a report, not a gate.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
root=${QUADRELLE_WINE10_ROOT:-/var/tmp/quadrelle-wine10/root}
inside=/quadrelle   # where the checkout appears inside the root

packages=(wine wine64 xvfb xauth xdotool x11-xserver-utils x11-utils xcompmgr imagemagick python3
  fonts-dejavu fonts-ipafont-gothic fonts-vlgothic locales nsis icoutils zip unzip procps binutils inotify-tools)

[[ $(id -u) -eq 0 ]] || { echo "wine10: run as root (debootstrap, chroot and bind mounts)" >&2; exit 2; }
[[ -x $checkout/build/windows/bin/Quadrelle.exe ]] ||
  { echo "wine10: no Windows build; run scripts/build.sh windows first" >&2; exit 2; }

# Everything mounted below PATH, deepest first.
mounts_below() { awk -v p="$1" '$2 == p || index($2, p "/") == 1 { print $2 }' /proc/self/mounts | sort -r; }

# The root is made in a folder of its own and renamed into place once complete, so that a root
# that exists is whole. A half-made one is removed only when nothing is mounted in it (debootstrap
# mounts /proc and /sys inside while it works and leaves them there when it fails).
make_root() {
  local partial=$root.partial
  if [[ -e $partial ]]; then
    if [[ -n $(mounts_below "$partial") ]]; then
      echo "wine10: $partial still has mounts; unmount them before it can be made again:" >&2
      mounts_below "$partial" >&2
      return 1
    fi
    rm -rf --one-file-system "$partial"
  fi
  command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
  mkdir -p "$(dirname "$root")"
  echo "wine10: making a Debian 13 root with Wine 10 in $root (about 1.6 GB, a few minutes, once)"
  local include
  include=$(IFS=,; echo "${packages[*]}")
  if ! debootstrap --variant=minbase --include="$include" trixie "$partial" http://deb.debian.org/debian \
    >"$(dirname "$root")/debootstrap.log" 2>&1; then
    echo "wine10: debootstrap failed; see $(dirname "$root")/debootstrap.log" >&2
    return 1
  fi
  mv "$partial" "$root"
}

[[ -x $root/usr/bin/wine ]] || make_root
# One run at a time in the root.
exec 8>"$root.lock"
flock -n 8 || { echo "wine10: another run uses $root" >&2; exit 2; }

# The checkout and the kernel's file systems are bound into the root for the run, and unbound
# whatever way the run ends.
unbind_all() {
  local mount
  for mount in $(mounts_below "$root"); do umount "$mount" 2>/dev/null || umount -l "$mount"; done
}
trap unbind_all EXIT
trap 'exit 130' INT TERM
bind() { mkdir -p "$root$2" && mount --bind "$1" "$root$2"; }
mount -t proc proc "$root/proc"
bind /dev /dev
mount -t devpts -o newinstance devpts "$root/dev/pts" 2>/dev/null || true
mount -t tmpfs tmpfs "$root/dev/shm"
bind "$checkout" "$inside"

# debootstrap leaves some dependencies of the included packages unconfigured, and a root made
# before the scenarios needed another tool lacks it: both are put right here, once.
missing=()
for package in "${packages[@]}"; do
  chroot "$root" dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "wine10: completing the root: ${missing[*]}"
  chroot "$root" /usr/bin/env DEBIAN_FRONTEND=noninteractive sh -c \
    'apt-get update -qq && apt-get -f install -y -qq && apt-get install -y -qq --no-install-recommends "$@"' apt "${missing[@]}" >/dev/null
fi
if ! chroot "$root" locale -a 2>/dev/null | grep -qi '^ja_JP.utf8$'; then
  sed -i 's/^# *\(ja_JP.UTF-8\|de_DE.UTF-8\|en_US.UTF-8\)/\1/' "$root/etc/locale.gen"
  chroot "$root" locale-gen >/dev/null
fi
# Nothing runs in the root between runs: what the last one left in its /tmp (display locks,
# prefix copies) goes.
find "$root/tmp" -mindepth 1 -delete

wine_version=$(chroot "$root" wine --version 2>/dev/null || echo unknown)
out=$inside/e2e/out-wine10
mkdir -p "$checkout/e2e/out-wine10"
echo "wine10: $wine_version; the report goes to e2e/out-wine10/"
set +e
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  E2E_OUT_ROOT="$out" E2E_PREFIX_TEMPLATE=/var/cache/quadrelle-e2e-prefix-template \
  E2E_DISPLAYS="${E2E_DISPLAYS:-600-799}" ${E2E_JOBS:+E2E_JOBS=$E2E_JOBS} \
  "$inside/e2e/run-all.sh" "$@" | tee "$checkout/e2e/out-wine10/summary.txt"
status=${PIPESTATUS[0]}
set -e
echo "$wine_version" >>"$checkout/e2e/out-wine10/summary.txt"
exit "$status"
