#!/usr/bin/env bash
# Starts the suite on the staged demo machine folder: the manager on C:\brisola\telaio1 (the
# copy in the machine folder; it is as new as the support folder's master copy, so its
# update check starts no update).  The manager starts the editor and the other programs.
set -euo pipefail
cd "$(dirname "$0")/.."
export TELAIO_DRIVE_C="${TELAIO_DRIVE_C:-$PWD/build/stage/C}"
export TELAIO_DRIVE_A="${TELAIO_DRIVE_A:-$PWD/build/stage/A}"
machine='C:\brisola\telaio1'
manager="$TELAIO_DRIVE_C/brisola/telaio1/Ordimo"
if [ ! -x "$manager" ]; then
  echo "No manager in $TELAIO_DRIVE_C/brisola/telaio1: build and stage first (bash scripts/demo.sh)" >&2
  exit 1
fi
exec "$manager" "$machine"
