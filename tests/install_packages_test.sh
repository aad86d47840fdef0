#!/usr/bin/env bash
# The install step on this machine, whose packages the real install has put in place, and with
# stand-ins for dpkg-query, id, sudo and apt-get that say which packages are missing and who is
# running it, and log what was asked of them.
set -euo pipefail
# Only the install step may ask apt-get for no questions.
unset DEBIAN_FRONTEND
script=${1:?usage: install_packages_test.sh INSTALL_SCRIPT}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
calls=$scratch/calls
output=$scratch/output

# Writes the executable stand-in $1/$2 whose body is $3; it logs its name and arguments first.
stand_in() {
  printf '#!/bin/bash\necho "%s $*" >>"%s"\n%s\n' "$2" "$calls" "$3" >"$1/$2"
  chmod +x "$1/$2"
}

failed=0
fail() {
  printf '%s\n' "$1" >&2
  failed=1
}

# Everything installed: no apt-get, no sudo, whoever runs it.
bin=$scratch/installed
mkdir "$bin"
stand_in "$bin" apt-get 'exit 1'
stand_in "$bin" sudo 'exit 1'
if ! PATH=$bin:$PATH bash "$script" >"$output" 2>&1; then
  fail "with every package installed it failed: $(<"$output")"
fi
if [[ -e $calls ]]; then fail "with every package installed it called: $(<"$calls")"; fi

# Two packages missing, in the real dpkg-query's answer: one never installed, so not named,
# and one removed with its configuration kept. The PATH holds only the stand-ins (and env), so
# there is no sudo unless a case puts one there.
never_installed=libglew-dev
removed=libpng-dev
missing="$never_installed $removed"
dpkg_query=$(command -v dpkg-query)
sed=$(command -v sed)
run_with_missing() {
  local uid=$1 sudo=$2
  bin=$scratch/$uid-$sudo
  mkdir "$bin"
  stand_in "$bin" dpkg-query "'$dpkg_query' \"\$@\" | '$sed' -e '/^$never_installed /d' \\
    -e 's/^$removed .*/$removed config-files/'"
  stand_in "$bin" id "echo $uid"
  stand_in "$bin" apt-get "if [[ \$1 == install ]]; then echo \"  with DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-}\" >>'$calls'; fi"
  # Like sudo, the stand-in passes on no environment but the PATH.
  if [[ $sudo == sudo ]]; then stand_in "$bin" sudo 'exec env -i PATH="$PATH" "$@"'; fi
  ln -s "$(command -v env)" "$bin/env"
  rm -f "$calls"
  PATH=$bin /bin/bash "$script" >"$output" 2>&1
}

# Not root and no sudo: it stops, names the packages and the command that installs them.
if run_with_missing 1000 no-sudo; then fail "without root or sudo it succeeded"; fi
if [[ $(<"$output") != *"missing: $missing"* ]]; then
  fail "without root or sudo it did not name $missing: $(<"$output")"
fi
if [[ $(<"$output") != *"apt-get install -y --no-install-recommends $missing'"* ]]; then
  fail "without root or sudo it did not give the command: $(<"$output")"
fi
if grep -q '^apt-get\|^sudo' "$calls"; then
  fail "without root or sudo it called: $(<"$calls")"
fi

# Root, or sudo: the lists are updated, then only the missing packages are installed, without
# questions.
apt_get_calls="apt-get update
apt-get install -y --no-install-recommends $missing
  with DEBIAN_FRONTEND=noninteractive"
for case in "0 no-sudo 0" "1000 sudo 2"; do
  read -r uid sudo sudo_calls <<<"$case"
  if ! run_with_missing "$uid" "$sudo"; then
    fail "as uid $uid with $sudo it failed: $(<"$output")"
  fi
  if [[ $(grep '^apt-get\|^  with' "$calls") != "$apt_get_calls" ]]; then
    fail "as uid $uid with $sudo it called: $(<"$calls")"
  fi
  if [[ $(grep -c '^sudo' "$calls") != "$sudo_calls" ]]; then
    fail "as uid $uid it went through sudo other than $sudo_calls times: $(<"$calls")"
  fi
done
exit $failed
