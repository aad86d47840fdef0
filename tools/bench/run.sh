#!/usr/bin/env bash
# Builds the game and the benchmark for release in build/release and runs the benchmark.
# Takes about 2.5 minutes; the table goes to stdout.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DADVENTURE_TESTS=OFF >/dev/null
cmake --build build/release >/dev/null
exec build/release/tools/bench/adventure_bench "$@"
