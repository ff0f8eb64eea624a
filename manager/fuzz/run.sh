#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS: runs the manager's fuzz targets under the sanitizers, sharing
# SECONDS between them: the settings reader seeded with "Ordimo.ini" files (a byte 0x1E
# before the "Ordimo.sav" part), the help text reader with help files.  Fails on a crash,
# a leak, a hang or a broken check.
set -euo pipefail
# Temporary drives in memory where there is such a folder: the readers write and sync files.
if [ -d /dev/shm ]; then export TMPDIR=/dev/shm; fi
build=$1
half=$(( $2 / 2 )); [ "$half" -ge 1 ] || half=1
here=$(cd "$(dirname "$0")" && pwd)
for target in configurazione aiuti; do
  corpus="$build/fuzz-corpus-$target"
  mkdir -p "$corpus"
  cp -n "$here"/seeds/"$target"_* "$corpus"/ 2>/dev/null || true
  "$build/bin/fuzz_$target" -max_total_time="$half" -timeout=30 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$build/$target-" "$corpus"
done
