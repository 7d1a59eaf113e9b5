#!/usr/bin/env bash
# The host program's start on a virtual screen, against a bare Qt window as the floor, five runs each with a fresh
# ZOR_HOME: time from launch to the first window shown, resident memory after 5 s idle, CPU time over the next
# 10 s. Usage: bench/host_start.sh [build folder] [program]   (defaults: build, ChatDeckPlain)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
program="${2:-ChatDeckPlain}"
runs=5
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: bash scripts/deps.sh installs it" >&2; exit 1; }
done
[ -x "$build/bin/$program" ] && [ -x "$build/bin/zor_bare_window" ] ||
  { echo "build $program and zor_bare_window first (ninja -C $build $program zor_bare_window)" >&2; exit 1; }

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM
# A desktop session has its session bus; without one, the first program to look for it starts one itself.
if command -v dbus-launch >/dev/null; then
  eval "$(dbus-launch --sh-syntax)"
  trap 'kill $xvfb $DBUS_SESSION_BUS_PID 2>/dev/null; rm -rf "$work"' EXIT
fi
tick=$(getconf CLK_TCK)

# One run: prints "start_ms rss_kb cpu_ms".
measure() {
  local exe="$1" name="$2"
  local home="$work/home.$RANDOM"
  mkdir -p "$home"
  local t0 t1 pid
  t0=$(date +%s%N)
  ZOR_HOME="$home" "$exe" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$name ended before it showed a window" >&2; return 1; }
    sleep 0.002
  done
  t1=$(date +%s%N)
  sleep 5
  local rss cpu0 cpu1
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  cpu0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  cpu1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (t1 - t0) / 1000000 )) $rss $(( (cpu1 - cpu0) * 1000 / tick ))"
}

report() {
  awk -v name="$1" '
    function lo(a, b) { return NR == 1 || b < a ? b : a }
    function hi(a, b) { return NR == 1 || b > a ? b : a }
    { s0 = lo(s0, $1); s1 = hi(s1, $1); m0 = lo(m0, $2); m1 = hi(m1, $2); c0 = lo(c0, $3); c1 = hi(c1, $3) }
    END { printf "%-16s start %d-%d ms  memory %.0f-%.0f MB  idle CPU %d-%d ms / 10 s\n",
          name, s0, s1, m0 / 1024, m1 / 1024, c0, c1 }'
}

for i in $(seq $runs); do measure "$build/bin/zor_bare_window" bare; done | tee "$work/bare" | report "bare window"
for i in $(seq $runs); do measure "$build/bin/$program" "$program"; done | tee "$work/host" | report "$program"
awk 'FNR==1 {f++} { s[f]+=$1; m[f]+=$2 } END {
  printf "ratio to the floor: start %.2f, memory %.2f\n", s[2]/s[1], m[2]/m[1] }' "$work/bare" "$work/host"
