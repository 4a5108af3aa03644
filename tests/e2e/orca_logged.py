#!/usr/bin/python3
"""Debian's Orca, unchanged, with its debug file written a line at a time.

Orca opens the file given by --debug-file with Python's default block buffer, so what it has
just said can sit unwritten until more follows. The test reads the file as Orca speaks, so this
opens that one file line-buffered and then runs /usr/bin/orca with the same arguments.
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
LOG = sys.argv[sys.argv.index("--debug-file") + 1]
_open = builtins.open


def _open_log_line_buffered(file, mode="r", *args, **kwargs):
    if file == LOG and "w" in mode and not args and "buffering" not in kwargs:
        return _open(file, mode, 1, **kwargs)
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_log_line_buffered
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
