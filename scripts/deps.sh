#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang pkg-config ccache
  qt6-base-dev qt6-multimedia-dev libgl-dev
  libsqlite3-dev libsodium-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  dante-server python3-pyftpdlib
  dbus-daemon desktop-file-utils xvfb xdotool
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Another apt or dpkg may hold the package manager's lock (a new machine updates itself at boot): wait for it
# rather than fail. apt-get waits for the dpkg lock itself; the package lists' lock is waited for here.
lock_wait_seconds=600
apt_get=($sudo apt-get -o DPkg::Lock::Timeout=$lock_wait_seconds)
wait_for_package_manager() {
  command -v fuser >/dev/null || return 0
  local locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock) waited=0
  while $sudo fuser "${locks[@]}" >/dev/null 2>&1; do
    if [ $waited -eq 0 ]; then
      echo "Another package manager is running; waiting up to $((lock_wait_seconds / 60)) minutes for it to finish..."
    elif [ $waited -ge $lock_wait_seconds ]; then
      echo "The package manager is still busy after $((lock_wait_seconds / 60)) minutes; run this again once it is done." >&2
      exit 1
    fi
    sleep 5
    waited=$((waited + 5))
  done
}

echo "Installing: ${missing[*]}"
wait_for_package_manager
"${apt_get[@]}" update -qq
wait_for_package_manager
DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
