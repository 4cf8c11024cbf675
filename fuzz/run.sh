#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 300),
# two at a time, starting from the seed corpus in fuzz/corpus. Names after
# SECONDS pick the targets (default: all five). New inputs
# go to a scratch folder; crashes are written to fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLORA_FUZZ=ON -DQUILLORA_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz
mkdir -p fuzz/findings
scratch=$(mktemp -d)
run() {
  local name=$1
  mkdir -p "$scratch/$name"
  ./build-fuzz/fuzz/fuzz_$name "$scratch/$name" "fuzz/corpus/$name" \
    -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 -timeout=10 \
    -artifact_prefix="fuzz/findings/$name-" -print_final_stats=1 > "$scratch/$name.log" 2>&1 || true
  local execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$name.log" | grep -o '[0-9]*$')
  local crashes=$(ls fuzz/findings/ 2>/dev/null | grep -c "^$name-" || true)
  echo "$name: ${execs:-?} executions in ${seconds} s, ${crashes} findings"
}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(quoteformat highscores soundsetting manifest val)
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  run "${targets[i]}" &
  [ $((i + 1)) -lt ${#targets[@]} ] && run "${targets[i + 1]}"
  wait
done
rm -rf "$scratch"
