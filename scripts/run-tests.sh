#!/usr/bin/env bash
# Installs what is missing, builds the plug-ins and the tests, and runs the whole suite with ctest.
# Editor tests need a display: when none is set, an Xvfb server is started for the run.
# Extra arguments go to ctest, e.g. scripts/run-tests.sh -R WaveShaper
# QUELTO_SANITIZE=1 builds and runs the unit tests with address and undefined-behaviour sanitizers instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

if [[ "${QUELTO_SANITIZE:-0}" == 1 ]]; then
    build_dir=build/sanitize
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELTO_SANITIZE=ON -DQUELTO_HOST_TESTS=OFF
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
else
    build_dir=build/test
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELTO_BENCH=ON -DQUELTO_TOOLS=ON
fi
cmake --build "$build_dir"

xvfb_pid=""
cleanup() { [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT

if [[ -z "${DISPLAY:-}" ]]; then
    for display in $(seq 90 140); do
        [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]] && continue
        Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            [[ -e "/tmp/.X11-unix/X$display" ]] && break
            sleep 0.1
        done
        if kill -0 "$xvfb_pid" 2>/dev/null; then
            export DISPLAY=":$display"
            break
        fi
        xvfb_pid=""
    done
    [[ -n "${DISPLAY:-}" ]] || { echo "Could not start Xvfb" >&2; exit 1; }
fi

ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
