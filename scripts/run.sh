#!/usr/bin/env bash
# Builds and starts a program: scripts/run.sh [program]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOR_BUILD_TESTS=OFF -DZOR_BUILD_BENCH=OFF
cmake --build build
program="${1:-}"
programs=()
for p in ChatDeckWeb ChatDeckCare ChatDeckPlain ZorCfx; do
  [ -x "build/bin/$p" ] && programs+=("$p")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "No program exists yet: the libraries are built, the host programs are not."
  exit 0
fi
[ -n "$program" ] || program="${programs[0]}"
exec "build/bin/$program"
