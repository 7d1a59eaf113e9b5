#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
if [ -n "${CI:-}" ]; then
  # CI only needs the verdict: no debug information, light optimisation (the fastest build plus suite).
  build_type=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG")
else
  build_type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S . -B build -G Ninja "${build_type[@]}"
cmake --build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300
