#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillet.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh build -DQUILLET_TESTS=OFF -DQUILLET_BENCH=OFF
exec build/bin/quillet "$@"
