#!/usr/bin/env bash
# Builds and starts a program on your display: scripts/run.sh [program] (ChatDeckPlain when none is named).
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-ChatDeckPlain}"
case "$program" in
  ChatDeckWeb|ChatDeckCare|ChatDeckPlain|ZorCfx) ;;
  *) echo "Unknown program: $program (ChatDeckWeb, ChatDeckCare, ChatDeckPlain or ZorCfx)" >&2; exit 2 ;;
esac
# A window needs a screen: the program is never started on an invisible one.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show $program on: run this from a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
  exit 1
fi
if [ "${QT_QPA_PLATFORM:-}" = "offscreen" ]; then unset QT_QPA_PLATFORM; fi
bash scripts/deps.sh
# A build tree made here builds the programs only; one that exists keeps its own choices (its tests, say).
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOR_BUILD_TESTS=OFF -DZOR_BUILD_BENCH=OFF
fi
cmake --build build --target "$program"
exec "build/bin/$program"
