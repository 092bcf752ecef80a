#!/usr/bin/env python3
"""Each program started where there is no resources folder beside it says so in one line and
ends with status 1, without a crash.

usage: no_resources.py PROGRAM [ARGUMENT ...] -- PROGRAM [ARGUMENT ...] ...
"""

import os
import subprocess
import sys
import tempfile


def check(command):
    with tempfile.TemporaryDirectory() as folder:
        alone = os.path.join(folder, os.path.basename(command[0]))
        os.link(command[0], alone)  # the same program, with nothing beside it
        done = subprocess.run([alone] + command[1:], stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, errors="replace", timeout=60)
    said = [line for line in (done.stdout + done.stderr).splitlines() if line.strip()]
    name = os.path.basename(command[0])
    if done.returncode != 1:
        return f"{name}: status {done.returncode}, not 1: {said}"
    if len(said) != 1 or "no resources folder" not in said[0]:
        return f"{name}: not one line naming the missing folder: {said}"
    return None


def main():
    commands = [[]]
    for word in sys.argv[1:]:
        if word == "--":
            commands.append([])
        else:
            commands[-1].append(word)
    failures = [f for f in (check(c) for c in commands if c) if f]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
