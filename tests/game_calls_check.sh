#!/usr/bin/env bash
# Game code reaches the machine only through the runtime, and a place's picture boxes come from
# the one geometry table. Each banned call names what to use.
set -euo pipefail
game_dir=${1:?usage: game_calls_check.sh GAME_DIR}

banned=(
  'fopen|std::ifstream|std::ofstream|std::fstream|::open\(|open_file is the way to files'
  'printf|std::cout|std::cerr|puts\(|print_text is the way to the screen'
  'std::chrono|time\(|clock\(|read_timer_seconds is the way to the clock'
  '[^_a-z]sleep\(|usleep|this_thread|the runtime waits; poll it with read_key or read_timer_seconds'
  '[^_]rand\(|srand|std::mt19937|random_device|generate_random_number is the way to chance'
  'std::thread|std::mutex|std::async|the game is one thread'
  'GL/|glut|AL/|al[A-Z][a-z]+\(|the window and the audio belong to platform/'
  'game\.rt\.(fill_box|capture_picture)\(([^)]*[^a-zA-Z_0-9.])?[0-9]|a place paints and cuts its pictures with paint_over and capture, from the boxes of game/picture_geometry.h'
)

failed=0
for rule in "${banned[@]}"; do
  pattern=${rule%|*}
  instead=${rule##*|}
  if grep -nE "$pattern" "$game_dir"/*.cpp "$game_dir"/*.h; then
    echo "game code makes a banned call: $instead" >&2
    failed=1
  fi
done
exit $failed
