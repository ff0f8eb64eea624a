#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS: runs the panel reader's fuzz target for SECONDS under the
# sanitizers, seeded with panel sources and compiled panels of the tests.  Fails on a crash,
# a leak, a hang or a broken check.
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
target="$build/bin/fuzz_lettura_pannello"
corpus="$build/fuzz-corpus-pannello"
mkdir -p "$corpus"
cp -n "$here"/seeds/* "$root"/library/compiler/tests/fixtures/*.kn3 "$root"/library/fuzz/seeds/compilato \
  "$root"/panel/engine/tests/dati/*.KN3 "$corpus"/ 2>/dev/null || true
"$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -max_len=40000 \
  -print_final_stats=1 -artifact_prefix="$build/pannello-" "$corpus"
