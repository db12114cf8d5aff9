#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every tracked .cpp file that a build's
# compilation database holds (and the project headers they include); any finding fails it. With
# several builds, each file is checked once, with the flags of the first build that compiles it.
#
#   scripts/tidy.sh [BUILD ...]     (default build; each needs a compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."

builds=("$@")
((${#builds[@]})) || builds=(build)
root=$(pwd)
log=$(mktemp)
checked=$(mktemp)
trap 'rm -f "$log" "$checked"' EXIT
status=0
for build in "${builds[@]}"; do
  database=$build/compile_commands.json
  [[ -f $database ]] || { echo "tidy: no $database: configure the build first" >&2; exit 1; }
  # The files the database compiles, kept to those git tracks and not checked yet; the layer
  # test's probe, which is meant not to compile, is left out.
  mapfile -t files < <(comm -12 \
    <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" | sed "s|^$root/||" | sort -u) \
    <(git ls-files '*.cpp' | grep -v '^tests/layers/' | sort) | comm -23 - "$checked")
  echo "tidy: ${#files[@]} files of $build"
  ((${#files[@]})) || continue
  printf '%s\n' "${files[@]}" | sort -m - "$checked" -o "$checked"
  printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet >"$log" 2>&1 || status=1
  # What clang-tidy counts and hides in system headers is left out.
  grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" || true
done
exit "$status"
