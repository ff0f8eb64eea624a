#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test: a normal build, then a
# build with AddressSanitizer and UndefinedBehaviorSanitizer, then the compiler's fuzz
# target for a bounded time under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

echo "== normal build"
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure -j "$jobs")

echo "== sanitizer build"
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTELAIO_SANITIZE=ON -DTELAIO_BENCH=OFF
(cd build-asan && ctest --output-on-failure -j "$jobs")

if [ -f library/fuzz/CMakeLists.txt ]; then
  echo "== fuzz"
  CC=clang CXX=clang++ bash scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELAIO_FUZZ=ON
  bash library/fuzz/run.sh build-fuzz "${TELAIO_FUZZ_SECONDS:-60}"
fi
