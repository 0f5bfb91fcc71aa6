"""Starts the screen reader Orca for one test desktop, beside any other Orca of the same user.

Orca's launcher refuses to start while another Orca of the user runs, and with --replace kills
every one of them: on a shared machine the tests of two checkouts, or a developer's own screen
reader, would end each other's. This runs the launcher's own main with those two steps left out
and without renaming the process, so no other launcher counts or kills it either. The arguments
are Orca's.

    orca_alone.py [ORCA_ARGUMENT...]
"""

import runpy
import sys

Launcher = "/usr/bin/orca"

# The launcher's functions look their names up in its own globals, which run_path hands back
# only as a copy: the main function's globals are the live ones.
launcher = runpy.run_path(Launcher, run_name="orca_launcher")["main"].__globals__
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
sys.argv = [Launcher] + sys.argv[1:]
sys.exit(launcher["main"]())
