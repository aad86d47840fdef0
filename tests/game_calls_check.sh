#!/usr/bin/env bash
# Game code reaches the machine only through the runtime, and a place's picture boxes come from
# the one geometry table. Each banned call names what to use.
# Every file under the game's folder is read, subfolders included, but for its documentation and
# its build file. Names in identifiers of the game's own (read_key, open_file) are no hits:
# a call counts only where the name starts a word and is not a member of the game's objects.
set -euo pipefail
game_dir=${1:?usage: game_calls_check.sh GAME_DIR}

# The start of a free-standing name: not preceded by a letter, digit, underscore, '.' or '->'.
word='(^|[^_[:alnum:].>])'
banned=(
  "fopen|fdopen|FILE *\*|std::[io]?fstream|std::filesystem|<filesystem>|${word}(::)?(open|creat|unlink|remove|rename)\(|open_file is the way to files"
  "${word}(::)?(read|write|pread|pwrite)\(|read_file_data is the way to a file's bytes"
  "<iostream>|<cstdio>|<stdio.h>|std::(cout|cerr|clog|cin|wcout|wcerr)|${word}(std::)?(f|s|sn|v|vf|vs|vsn)?printf\(|${word}(std::)?(f?puts|f?putc|putchar|getchar|f?gets|fwrite|fread|perror|f?scanf)\(|print_text is the way to the screen"
  "std::chrono|<ctime>|<time.h>|${word}(std::)?(time|clock|gettimeofday|clock_gettime|localtime|gmtime)\(|read_timer_seconds is the way to the clock"
  "${word}(std::)?(sleep|usleep|nanosleep|clock_nanosleep|select|poll)\(|this_thread|sleep_for|sleep_until|the runtime waits; poll it with read_key or poll_timer_seconds"
  "${word}(std::)?s?rand\(|<random>|std::(mt19937|minstd_rand|default_random_engine|ranlux|knuth_b|random_device|[a-z_]+_distribution)|generate_random_number is the way to chance"
  "std::(thread|jthread|mutex|timed_mutex|recursive_mutex|shared_mutex|scoped_lock|lock_guard|unique_lock|condition_variable|atomic|async|future|promise|latch|barrier|counting_semaphore|binary_semaphore|stop_token)|<thread>|<mutex>|<atomic>|<condition_variable>|<future>|pthread_|the game is one thread"
  "${word}(std::)?(exit|_Exit|quick_exit|abort|terminate|atexit)\(|end_program is the way out"
  "${word}(std::)?(getenv|secure_getenv|setenv|putenv)\(|environ|there is no configuration: no environment, no settings"
  "${word}(std::)?(system|popen|fork|execl|execlp|execle|execv|execvp|execve|posix_spawn)\(|the game starts no other program"
  "GL/|AL/|glut|GLUT|glew|GLEW|${word}(gl|al|alc)[A-Z][[:alnum:]_]*|${word}(GL|AL|ALC)_[A-Z]|the window and the audio belong to platform/"
  "game\.rt\.(fill_box|capture_picture)\(([^)]*[^a-zA-Z_0-9.])?[0-9]|a place paints and cuts its pictures with paint_over and capture, from the boxes of game/picture_geometry.h"
)

mapfile -d '' files < <(find "$game_dir" -type f ! -name '*.md' ! -name CMakeLists.txt -print0)
if [ "${#files[@]}" -eq 0 ]; then
  echo "no game code under $game_dir" >&2
  exit 1
fi

failed=0
for rule in "${banned[@]}"; do
  pattern=${rule%|*}
  instead=${rule##*|}
  if grep -nE "$pattern" "${files[@]}"; then
    echo "game code makes a banned call: $instead" >&2
    failed=1
  fi
done

# The game's build links the portable runtime alone, so that a stray window or audio call
# fails to link in every program built from it without the platform's back ends.
if grep -nE 'target_link_libraries' "$game_dir/CMakeLists.txt" | grep -vE \
  'target_link_libraries\(game PUBLIC platform_core PRIVATE project_warnings\)$'; then
  echo "the game library links something besides platform_core" >&2
  failed=1
fi
exit $failed
