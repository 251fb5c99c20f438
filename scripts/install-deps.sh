#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Commute need.
# Idempotent: it asks apt only for what is missing, and refreshes the package
# lists once, only when something has to be installed.
#
# On a system without apt, or one set up by hand, COMMUTE_SKIP_DEPS=1 skips
# this step; the README says how to build with CMake alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
  libepoxy-dev libglm-dev libimgui-dev nlohmann-json3-dev libcli11-dev libstb-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  libvorbis-dev  # only the sound generator, Tools/soundgen, needs it
  desktop-file-utils appstream  # the checks of the desktop entry and the AppStream data
)

# How long to wait for another package manager to let go of apt's lock.
lock_timeout=${COMMUTE_APT_LOCK_TIMEOUT:-900}

say() { echo "install-deps: $*" >&2; }

if [ "${COMMUTE_SKIP_DEPS:-0}" = 1 ]; then
  exit 0
fi

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  say "this system has no apt-get, so the packages cannot be installed from here."
  say "Commute needs these Debian packages (or what your system calls them):"
  printf '    %s\n' "${packages[@]}" >&2
  say "install them with your package manager, then run again with COMMUTE_SKIP_DEPS=1"
  say "to skip this step (the README says how to build with CMake alone)."
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    say "these packages are missing: ${missing[*]}"
    say "installing them needs root, and sudo is not installed. Either run as root:"
    say "    apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    say "or install them another way and run again with COMMUTE_SKIP_DEPS=1."
    exit 1
  fi
  as_root=(sudo)
fi

# sudo resets the environment, so the setting apt must see is handed over
# through env, which runs as root.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)

# Runs apt-get; while another program (an unattended upgrade, a package
# manager window) holds apt's lock, says so once and tries again.
run_apt() {
  local log waited=0
  log=$(mktemp)
  while :; do
    if "${apt_get[@]}" "$@" 2>"$log"; then
      cat "$log" >&2
      rm -f "$log"
      return 0
    fi
    if ! grep -Eq "Could not get lock|Unable to lock|Unable to acquire the dpkg frontend lock" "$log"; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    if [ "$waited" -eq 0 ]; then
      say "another program is using apt (its lock is held); waiting up to ${lock_timeout} s for it to finish..."
    fi
    if [ "$waited" -ge "$lock_timeout" ]; then
      cat "$log" >&2
      say "apt's lock is still held after ${lock_timeout} s; run this again once the other program is done."
      rm -f "$log"
      return 1
    fi
    sleep 1
    waited=$((waited + 1))
  done
}

say "installing: ${missing[*]}"
run_apt update -qq
run_apt install -y -qq --no-install-recommends "${missing[@]}"
