#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS: runs the compiler's fuzz target for SECONDS under the sanitizers,
# seeded with the compiler's test fixtures.  Fails on a crash, a leak, a hang or a broken check.
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
target="$build/bin/fuzz_compilazione"
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
cp -n "$here"/seeds/* "$here"/../compiler/tests/fixtures/* "$corpus"/ 2>/dev/null || true
"$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -max_len=32768 \
  -print_final_stats=1 -artifact_prefix="$build/" "$corpus"
