#!/usr/bin/env bash
# Runs every test: installs the Debian packages that are missing (through sudo when not root),
# builds the game and its tools, bakes its pictures and sounds, and runs the whole suite, the
# window test included. Arguments go to ctest (`./test.sh -R Nose`); JOBS sets how many compile
# jobs run at once.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
make --no-print-directory build
exec ctest --preset release "$@"
