#!/usr/bin/env bash
# Compiler launcher for the header check: compiles one unit that includes a single header.
#
# Arguments: <marker>=<precompiled header> pairs, largest first, then "--", then the compiler's command line.
# A first pass lists what the header brings in by itself. When that list holds a marker (say QtWidgets/qwidget.h),
# the unit is compiled with the precompiled header made from exactly that marker, so that the big library header is
# read once for the whole check instead of once per header. The precompiled header holds nothing the header under
# check would not include anyway, so a header that uses what it does not include still fails.
set -euo pipefail

seeds=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
  seeds+=("$1")
  shift
done
shift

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

included="$("${listing[@]}" -M -MF -) " || exec "$@"   # it does not preprocess: let the real pass say why

for seed in "${seeds[@]}"; do
  marker=${seed%%=*}
  case "$included" in
    *"/$marker "*)
      exec "$@" -Winvalid-pch -include "${seed#*=}"
      ;;
  esac
done
exec "$@"
