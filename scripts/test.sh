#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
if [ -n "${CI:-}" ]; then
  # CI only needs the verdict: no debug information and no optimisation. The suite mostly waits on timers and
  # other processes, so it runs as fast unoptimised, and the build is faster.
  build_type=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O0 -DNDEBUG")
else
  build_type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S . -B build -G Ninja "${build_type[@]}"
cmake --build build
cd build
# Two test programs per core: most of a test program's time is spent waiting, not computing.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(($(nproc) * 2))" --timeout 300
