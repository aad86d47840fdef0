#!/usr/bin/env bash
# clang-tidy (the root .clang-tidy) over the project's own sources and headers, compiled as the
# given build compiles them. Prints the findings and fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: static-analysis.sh BUILD_DIR}

own="^$PWD/(app|game|platform|harness|tools|tests)/"
log=$build/static-analysis.log
# The build's flags are GCC's, and clang does not know every warning option of GCC's.
if run-clang-tidy-19 -p "$build" -quiet -j "$(nproc)" -source-filter "$own" \
  -header-filter "$own" -extra-arg=-Wno-unknown-warning-option >"$log" 2>&1; then
  echo "clang-tidy: no findings in $(grep -c '^\[ *[0-9]*/' "$log") files"
else
  # A header's finding is reported once for each file that includes it.
  grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u >&2
  echo "clang-tidy: findings above, the whole report in $log" >&2
  exit 1
fi
