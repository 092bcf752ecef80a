#!/usr/bin/env bash
# Runs clang-tidy over the project's own sources with the compile commands of a build folder.
set -euo pipefail
build="${1:-build/release}"
cd "$(dirname "$0")/.."
git ls-files '*.cpp' | grep -v '^tests/' | xargs -P "${JOBS:-8}" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null
