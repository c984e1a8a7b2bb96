"""Runs the outside programs that draw and synthesise, never more of them at once than there are cores."""

import multiprocessing
import os
import subprocess

from bake.job import BakeError

CORES = os.cpu_count() or 1

# Made before the workers fork, so all of them share it.
_free_cores = multiprocessing.BoundedSemaphore(CORES)


def run_program(*command, feed=b"", folder=None):
    """Returns what the program printed."""
    try:
        with _free_cores:
            result = subprocess.run(
                [str(word) for word in command], input=feed, cwd=folder, capture_output=True
            )
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; run tools/setup") from None

    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
