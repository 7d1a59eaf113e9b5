#!/usr/bin/env bash
# Compiler launcher for the header check: compiles one unit that includes a single header.
#
# Arguments: <marker>=<precompiled header> pairs, largest first, then "--clang <clang++>" when the precompiled
# headers are clang's, then "--", then the build's compiler command line.
# A first pass lists what the header brings in by itself. When that list holds a marker (say QtWidgets/qwidget.h),
# the unit is compiled by clang with the precompiled header made from exactly that marker, so that the big library
# header is read once for the whole check instead of once per header. The precompiled header holds nothing the
# header under check would not include anyway, so a header that uses what it does not include still fails.
# Without clang, every unit is compiled whole by the build's compiler.
set -euo pipefail

seeds=()
clang=""
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
  if [ "$1" = "--clang" ]; then
    clang=$2
    shift 2
    continue
  fi
  seeds+=("$1")
  shift
done
shift
[ -n "$clang" ] || exec "$@"

# clang with the build's arguments. Warnings and sanitizers are the build's business: this only asks whether the
# header compiles, and the precompiled headers are made without them.
compile=("$clang")
for arg in "${@:2}"; do
  case "$arg" in
    -fsanitize=* | -fno-sanitize-recover=*) ;;
    *) compile+=("$arg") ;;
  esac
done
compile+=(-w)

# The command line without its outputs, for the listing pass.
listing=()
skip_next=0
for arg in "$@"; do
  if [ "$skip_next" = 1 ]; then
    skip_next=0
    continue
  fi
  case "$arg" in
    -o | -MT | -MF | -MQ) skip_next=1 ;;
    -c | -MD | -MMD) ;;
    *) listing+=("$arg") ;;
  esac
done

included="$("${listing[@]}" -M -MF -) " || exec "${compile[@]}"   # it does not preprocess: let the real pass say why

for seed in "${seeds[@]}"; do
  marker=${seed%%=*}
  case "$included" in
    *"/$marker "*)
      exec "${compile[@]}" -include-pch "${seed#*=}"
      ;;
  esac
done
exec "${compile[@]}"
