#!/usr/bin/env bash
# Regenerates every sound effect and music loop under assets/Sounds and
# assets/Music with the commute-soundgen tool. The tool needs the Vorbis
# encoder (libvorbis-dev), which the game itself does not; it is installed
# here when missing. Extra arguments are clip names to render only those.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

if ! pkg-config --exists vorbis vorbisenc vorbisfile ogg 2>/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  echo "Installing: libvorbis-dev"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends libvorbis-dev
fi

cmake --preset default >/dev/null
cmake --build build/default -j4 --target commute-soundgen
build/default/commute-soundgen "$root/assets" "$@"
