#!/usr/bin/env bash
# Installs what is missing, builds the test build (sanitizers on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DADVENTURE_SANITIZE=ON
cmake --build build/test
# No sound card here: OpenAL Soft's null back end, unless a test asks for the wave one.
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
# Each test has its own time limit; --timeout is the backstop for one that has none.
ctest --test-dir build/test --output-on-failure --timeout 600 -j "$(nproc)"
