#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test: a normal build, then a
# build with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets of every
# reader of outside bytes for a bounded time under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
passed=0
failed=0
# run_ctest DIR: runs every test of a build and adds its counts to the totals.
run_ctest() {
  local log rc=0
  log=$(mktemp)
  (cd "$1" && ctest --output-on-failure -j "$jobs") 2>&1 | tee "$log" || rc=$?
  local line total bad
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
  rm -f "$log"
  passed=$((passed + ${total:-0} - ${bad:-0}))
  failed=$((failed + ${bad:-0}))
  if [ "$rc" -ne 0 ] || [ -z "$line" ]; then
    echo "tests: $passed passed, $((failed > 0 ? failed : 1)) failed"
    exit 1
  fi
}

echo "== normal build"
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_ctest build

echo "== sanitizer build"
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTELAIO_SANITIZE=ON -DTELAIO_BENCH=OFF
run_ctest build-asan

echo "== fuzz"
CC=clang CXX=clang++ bash scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELAIO_FUZZ=ON
# Every target gets an equal share of the whole time, at least a few seconds: each
# folder's run script with the number of its targets.
total=${TELAIO_FUZZ_SECONDS:-120}
fuzz_runs=(library/fuzz/run.sh:1 panel/model/fuzz/run.sh:1 simulator/fuzz/run.sh:2 boardmap/fuzz/run.sh:1
           manager/fuzz/run.sh:4)
targets=0
for run in "${fuzz_runs[@]}"; do targets=$((targets + ${run#*:})); done
share=$(( total / targets )); [ "$share" -ge 5 ] || share=5
for run in "${fuzz_runs[@]}"; do
  bash "${run%:*}" build-fuzz $(( share * ${run#*:} ))
done

echo "tests: $passed passed, $failed failed"
