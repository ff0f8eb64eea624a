#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS: runs mappa's fuzz target for SECONDS under the sanitizers,
# seeded with control program sources of its own and of the tests.  Fails on a crash, a
# leak, a hang or a broken check.
set -euo pipefail
# Temporary drives in memory where there is such a folder: the readers write and sync files.
if [ -d /dev/shm ]; then export TMPDIR=/dev/shm; fi
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
corpus="$build/fuzz-corpus-mappa"
mkdir -p "$corpus"
cp -n "$here"/seeds/* "$here"/../tests/asm/* "$corpus"/ 2>/dev/null || true
"$build/bin/fuzz_mappa" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -max_len=32768 \
  -print_final_stats=1 -artifact_prefix="$build/mappa-" "$corpus"
