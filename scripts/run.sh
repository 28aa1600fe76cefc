#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillet.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh build -DQUILLET_TESTS=OFF -DQUILLET_BENCH=OFF
if [ -x build/bin/quillet ]; then
  exec build/bin/quillet "$@"
fi
echo "run: built build/bin/cmd; the program build/bin/quillet is not part of this build yet"
