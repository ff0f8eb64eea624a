#!/usr/bin/env bash
# Starts the suite on the staged demo machine folder: the editor on the first demo panel.
set -euo pipefail
cd "$(dirname "$0")/.."
export TELAIO_DRIVE_C="${TELAIO_DRIVE_C:-$PWD/build/stage/C}"
export TELAIO_DRIVE_A="${TELAIO_DRIVE_A:-$PWD/build/stage/A}"
machine='C:\brisola\telaio1'
support="$TELAIO_DRIVE_C/brisola/supporto"
# A panel of an archive: the archives are the folders of the machine folder (the control
# programs lie beside it, in C:\brisola\plc).
panel=$(cd "$TELAIO_DRIVE_C/brisola/telaio1" && find . -mindepth 2 -maxdepth 2 -type f -iname '*.kn3' | LC_ALL=C sort | head -n 1)
if [ -z "$panel" ]; then
  echo "No demo panel in $TELAIO_DRIVE_C/brisola/telaio1" >&2
  exit 1
fi
panel=${panel#./}
panel=${panel%.*}
exec "$support/Trameo" "$machine\\${panel//\//\\}/320/1/30/3"
