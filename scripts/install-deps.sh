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
  python3  # the check of the code's layers (scripts/check-includes)
  # The browser build (scripts/build-web) and its test: the compiler, the
  # tools that unpack Debian's source packages, the browser and node.
  emscripten dpkg-dev chromium nodejs
  clang libclang-rt-dev  # the sanitizer build and its fuzz targets (libFuzzer)
)

# Where apt keeps its list of archives.
apt_etc=${COMMUTE_APT_ETC:-/etc/apt}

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

# The browser build compiles its libraries from Debian's source packages,
# which apt fetches only from a deb-src entry. Without one, an entry for the
# same Debian archives the machine installs from is added.
has_deb_src() {
  local f
  for f in "$apt_etc"/sources.list "$apt_etc"/sources.list.d/*.list "$apt_etc"/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -Eq '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' "$f" && return 0
  done
  return 1
}
# The deb-src twins of the Debian archives in apt's lists, in the newer
# one-stanza-per-archive form.
deb_src_entries() {
  local f line stanza types uris suites components signed
  emit() {
    if [[ " $types " == *" deb "* && "$uris" == */debian* && -n "$suites" ]]; then
      printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uris" "$suites" "${components:-main}"
      [ -n "$signed" ] && printf 'Signed-By: %s\n' "$signed"
      printf '\n'
    fi
    types='' uris='' suites='' components='' signed=''
  }
  for f in "$apt_etc"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    types='' uris='' suites='' components='' signed=''
    while IFS= read -r line || [ -n "$line" ]; do
      case $line in
        Types:*) types=${line#Types:} ;;
        URIs:*) uris=${line#URIs:} uris=${uris# } ;;
        Suites:*) suites=${line#Suites:} suites=${suites# } ;;
        Components:*) components=${line#Components:} components=${components# } ;;
        Signed-By:*) signed=${line#Signed-By:} signed=${signed# } ;;
        '') emit ;;
      esac
    done <"$f"
    emit
  done
  for f in "$apt_etc"/sources.list "$apt_etc"/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    while read -r line; do
      if [[ "$line" == "deb "* && "$line" == */debian* ]]; then
        read -r -a words <<<"${line#deb }"
        [[ "${words[0]}" == \[* ]] && words=("${words[@]:1}")
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n\n' "${words[0]}" "${words[1]}" "${words[*]:2}"
      fi
    done <"$f"
  done
}
deb_src=''
if ! has_deb_src; then
  deb_src=$(deb_src_entries)
  if [ -z "$deb_src" ]; then
    say "apt lists no Debian archive to take source packages from; scripts/build-web needs a deb-src entry"
  fi
fi

if [ ${#missing[@]} -eq 0 ] && [ -z "$deb_src" ]; then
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

if [ -n "$deb_src" ]; then
  say "adding $apt_etc/sources.list.d/commute-deb-src.sources for Debian's source packages"
  if [ ${#as_root[@]} -eq 0 ]; then
    printf '%s\n' "$deb_src" >"$apt_etc/sources.list.d/commute-deb-src.sources"
  else
    printf '%s\n' "$deb_src" | "${as_root[@]}" tee "$apt_etc/sources.list.d/commute-deb-src.sources" >/dev/null
  fi
fi
run_apt update -qq
if [ ${#missing[@]} -gt 0 ]; then
  say "installing: ${missing[*]}"
  run_apt install -y -qq --no-install-recommends "${missing[@]}"
fi
