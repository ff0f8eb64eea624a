#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS: runs the simulator's fuzz targets under the sanitizers, sharing
# SECONDS between them: the panel reader and walk seeded with compiled panels, the settings
# reader with settings files.  Fails on a crash, a leak, a hang or a broken check.
set -euo pipefail
# Temporary drives in memory where there is such a folder: the readers write and sync files.
if [ -d /dev/shm ]; then export TMPDIR=/dev/shm; fi
build=$1
half=$(( $2 / 2 )); [ "$half" -ge 1 ] || half=1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
for target in pannello impostazioni; do
  corpus="$build/fuzz-corpus-simulatore-$target"
  mkdir -p "$corpus"
  cp -n "$here"/seeds/"$target"_* "$corpus"/ 2>/dev/null || true
done
cp -n "$root"/library/fuzz/seeds/compilato "$root"/panel/model/fuzz/seeds/gonna_sinistra_compilata \
  "$build/fuzz-corpus-simulatore-pannello"/ 2>/dev/null || true
"$build/bin/fuzz_pannello_simulatore" -max_total_time="$half" -timeout=30 -rss_limit_mb=2048 -max_len=40000 \
  -print_final_stats=1 -artifact_prefix="$build/simulatore-pannello-" "$build/fuzz-corpus-simulatore-pannello"
"$build/bin/fuzz_impostazioni_simulatore" -max_total_time="$half" -timeout=30 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$build/simulatore-impostazioni-" "$build/fuzz-corpus-simulatore-impostazioni"
