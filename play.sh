#!/usr/bin/env bash
# Plays the game: installs the Debian packages that are missing (through sudo when not root),
# builds it, bakes its pictures and sounds, and opens its window. Arguments go to the game
# (`./play.sh --level 6`); JOBS sets how many compile jobs run at once.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
make --no-print-directory build
exec build/release/brackenwold "$@"
