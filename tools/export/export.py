#!/usr/bin/env python3
"""Rebuilds the pictures, sounds and texts in assets/ from their sources in art/.

    tools/export/export.py                     everything
    tools/export/export.py 'clear_*' pon.mp3   only the files that match

A file whose content comes out the same is not touched.
"""

import fnmatch
import os
import sys
from concurrent.futures import ThreadPoolExecutor

import parrots
import pictures
import sounds
from paths import ASSETS


def write_if_changed(path, make):
    content = make()
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        print(path.relative_to(ASSETS), flush=True)


def main(patterns):
    jobs = [(path, make) for source in (pictures, sounds, parrots) for path, make in source.outputs()
            if any(fnmatch.fnmatchcase(path.name, pattern) for pattern in patterns)]
    if not jobs:
        sys.exit("export: nothing matches " + " ".join(patterns))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for job in [pool.submit(write_if_changed, *job) for job in jobs]:
            job.result()


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
