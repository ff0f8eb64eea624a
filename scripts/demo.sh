#!/usr/bin/env bash
# Installs what is missing, builds the suite, stages the demo machine tree and starts
# the main program on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELAIO_BENCH=OFF
cmake --build build --target stage
export TELAIO_DRIVE_C="$PWD/build/stage/C" TELAIO_DRIVE_A="$PWD/build/stage/A"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting under Xvfb." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/start.sh
fi
exec bash scripts/start.sh
