#!/usr/bin/env bash
# The banned-calls check passes today's game code and fails each banned call planted in a copy
# of it, also in a subfolder.
set -euo pipefail
check=${1:?usage: game_calls_check_test.sh CHECK GAME_DIR}
game_dir=${2:?usage: game_calls_check_test.sh CHECK GAME_DIR}

planted=(
  'std::exit(1);'
  'std::jthread worker{[] {}};'
  'std::atomic<int> count{0};'
  'std::condition_variable changed;'
  'std::mt19937 engine{1};'
  'const char* home = getenv("HOME");'
  '#include <iostream>'
  'std::fprintf(stderr, "x");'
  '::read(0, bytes, 4);'
  'write(1, bytes, 4);'
  'nanosleep(&pause, nullptr);'
  'alGenSources(1, &source);'
  'alcOpenDevice(nullptr);'
  'glClear(GL_COLOR_BUFFER_BIT);'
  'glutPostRedisplay();'
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/game
cp -r "$game_dir" "$copy"
if ! bash "$check" "$copy" >/dev/null 2>&1; then
  echo "the check fails today's game code" >&2
  exit 1
fi

failed=0
mkdir -p "$copy/scenes"
for call in "${planted[@]}"; do
  printf 'inline void planted() {\n  %s\n}\n' "$call" >"$copy/scenes/planted.h"
  if bash "$check" "$copy" >/dev/null 2>&1; then
    echo "the check let this through: $call" >&2
    failed=1
  fi
done
exit $failed
