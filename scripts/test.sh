#!/usr/bin/env bash
# Installs what is missing, builds the two test builds and runs every check: the whole suite
# on the AddressSanitizer and UndefinedBehaviorSanitizer build (the real window under Xvfb and
# the real audio output included), the headless suite on the ThreadSanitizer build, and
# clang-tidy. Every check runs even when one before it fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DADVENTURE_SANITIZE=ON
cmake --build build/test
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DADVENTURE_SANITIZE_THREAD=ON
cmake --build build/tsan

# No sound card here: OpenAL Soft's null back end, unless a test asks for the wave one.
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
failed=()
# Each test has its own time limit; --timeout is the backstop for one that has none.
ctest --test-dir build/test --output-on-failure --timeout 600 -j "$(nproc)" ||
  failed+=("the suite")
# GCC 12's ThreadSanitizer cannot place its shadow memory on kernels that randomise mmap with
# more bits than it knows; with address randomisation off it runs on any of them.
setarch "$(uname -m)" -R ctest --test-dir build/tsan --output-on-failure --timeout 600 \
  -j "$(nproc)" || failed+=("the ThreadSanitizer suite")
bash scripts/static-analysis.sh build/test || failed+=("clang-tidy")

if ((${#failed[@]} > 0)); then
  printf 'Failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
