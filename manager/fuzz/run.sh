#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS: runs the manager's fuzz targets under the sanitizers, sharing
# SECONDS between them: the settings reader seeded with "Ordimo.ini" files (a byte 0x1E
# before the "Ordimo.sav" part), the help text reader with help files, the function list
# with lists, and the panel engine on a panel that was read with panel files of its own and
# of the tests.  Fails on a crash, a leak, a hang or a broken check.
set -euo pipefail
# Temporary drives in memory where there is such a folder: the readers write and sync files.
if [ -d /dev/shm ]; then export TMPDIR=/dev/shm; fi
build=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
targets=(configurazione aiuti elenco_funzioni pannello_letto)
share=$(( $2 / ${#targets[@]} )); [ "$share" -ge 1 ] || share=1
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus-$target"
  mkdir -p "$corpus"
  cp -n "$here"/seeds/"$target"_* "$corpus"/ 2>/dev/null || true
  max_len=8192
  if [ "$target" = pannello_letto ]; then
    cp -n "$root"/panel/engine/tests/dati/*.KN3 "$root"/panel/model/fuzz/seeds/* "$corpus"/ 2>/dev/null || true
    max_len=40000
  fi
  "$build/bin/fuzz_$target" -max_total_time="$share" -timeout=30 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$build/$target-" "$corpus"
done
