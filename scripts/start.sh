#!/usr/bin/env bash
# Starts the main program on the staged demo machine folder.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "The suite is not built yet." >&2
