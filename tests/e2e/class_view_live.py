#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's view while a pupil works, on a private X server, read over AT-SPI.

The teacher opens radiksa-class on the pupil's journal before the pupil's first test (the file
does not exist yet); the pupil's program, with the journal turned on in its configuration, works
through test 1 with the keyboard and the mouse (pupil_walk.py's walk) and quits. The teacher's
view must then show, read through the accessibility tree as a screen reader reads it, the pupil's
row in the class's table (the login, one test 1 finished, its grade) and the test's ten problems
in the pupil's page's grid. Every wait is a bound, not a measure.

Usage: class_view_live.py RADIKSA RADIKSA_CLASS OUT_DIR
"""

import importlib.machinery
import importlib.util
import os
import signal
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("pupil_walk", os.path.join(here, "pupil_walk.py"))
walk = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(walk)


class ClassView:
    """radiksa-class on the private desktop, its tables read over AT-SPI."""

    def __init__(self, desktop, path, journal, log_path):
        import pyatspi
        from gi.repository import Atspi
        self.pyatspi = pyatspi
        self.log = open(log_path, "w")
        self.process = desktop.processes.start([path, journal], env=desktop.program_environment({}),
                                               stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        self.app = walk.wait_for(self._find_application, "the teacher's view on the accessibility bus")
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def _find_application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        walk.check(self.process.poll() is None, f"radiksa-class ended with {self.process.returncode}")
        return None

    def _find(self, node, role, name):
        if node is None:
            return None
        if node.getRoleName() == role and node.name == name:
            return node
        for i in range(node.childCount):
            found = self._find(node.getChildAtIndex(i), role, name)
            if found is not None:
                return found
        return None

    def table(self, name, headings=True):
        """A table's cells by rows, as a screen reader reads them; its column headings first."""
        node = self._find(self.app, "table", name)
        if node is None:
            return None
        table = node.queryTable()
        rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]
        if not headings:
            return rows
        header = [table.getColumnHeader(c) for c in range(table.nColumns)]
        return [[h.name if h is not None else "" for h in header]] + rows

    def raise_window(self):
        windows = walk.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                            "--name", "klasės rezultatai"]).split()
        walk.check(len(windows) == 1, f"the teacher's window on the X server: {windows}")
        walk.run(["xdotool", "windowfocus", "--sync", windows[0]])

    def end(self):
        self.process.terminate()
        self.process.wait(walk.WAIT_S)


def check_the_pupils_test(view, login, walked):
    """The teacher's view shows the walked test: the pupil's row in the class's table (the login,
    one test 1 finished, its grade) and the test's ten problems in the pupil's page's grid."""
    shown, given, expected, _ = walked
    grade = str(sum(given[r] == expected[r] for r in range(1, 11)))

    def pupils_row():
        rows = view.table("Klasė") or []
        return next((row for row in rows[1:] if row[1] == login), None)
    row = walk.wait_for(pupils_row, "the pupil's row in the teacher's open view")
    headings = view.table("Klasė")[0]
    walk.expect_equal(row[headings.index("Baigta 1 t.")], "1", "test 1 finished, in the teacher's view")
    walk.expect_equal(row[headings.index("Pask. pažymys 1 t.")], grade, "the last grade of test 1")
    print(f"the teacher's view shows {login}: test 1 finished, grade {grade}")

    # The pupil's page: the test's grid as the pupil's results grid showed it.
    # (The grid has no column headings of its own: its first row holds them, as the pupil's does.)
    grid = walk.wait_for(lambda: view.table("Rezultatai", headings=False), "the pupil's test in the teacher's view")
    walk.expect_equal(grid[0][1:], walk.HEADINGS[1:], "the headings of the teacher's grid")
    for r in range(1, 11):
        walk.expect_equal(grid[r][1], shown[r], f"problem {r} in the teacher's grid")
        verdict = "gerai" if given[r] == expected[r] else "klaida"
        walk.expect_equal(grid[r][2], f"{given[r]} {verdict}", f"answer {r} in the teacher's grid")
    print("the teacher's view shows the test's ten problems as the pupil's results grid did")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    pupil_path, class_path, out_dir = (os.path.abspath(a) for a in sys.argv[1:])
    os.makedirs(out_dir, exist_ok=True)
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(walk.Failure("the test ran too long")))
    signal.alarm(walk.OVERALL_LIMIT_S)
    processes = walk.Processes()
    ok = False
    with tempfile.TemporaryDirectory(prefix="radiksa-e2e-class-") as scratch:
        try:
            desktop = walk.Desktop(processes, scratch, open(os.path.join(out_dir, "class-desktop.log"), "w"))
            # The screen reader starts while the pupil works.
            orca = walk.ScreenReader(desktop, os.path.join(out_dir, "class-orca-debug.log"),
                                     os.path.join(out_dir, "class-orca.log"))
            journal = walk.turn_the_journal_on(desktop)
            login = os.path.splitext(os.path.basename(journal))[0]
            view = ClassView(desktop, class_path, journal, os.path.join(out_dir, "class-view.log"))
            overview = walk.wait_for(lambda: view.table("Klasė"), "the class's table")
            walk.expect_equal(len(overview), 1, "the class's table before the pupil's first test: headings alone")

            pupil = walk.Program(desktop, pupil_path, os.path.join(out_dir, "class-pupil.log"))
            walked = walk.walk_through_test_1(pupil)
            check_the_pupils_test(view, login, walked)
            pupil.quit_and_wait(lambda: pupil.keys("alt+b"))

            # What a blind teacher hears: the pupil's row of the class, then the hard problems'
            # table beside their chart.
            orca.wait_ready()
            since = orca.mark()
            # The window opens with the focus on the class's table; Ctrl+Tab opens the next page,
            # whose first table takes the focus.
            view.raise_window()
            walk.Program.keys("ctrl+Home")
            walk.Program.keys("Right")  # to the login
            orca.wait_said(since, [login], "the pupil's row")
            since = orca.mark()
            walk.Program.keys("ctrl+Tab")
            walk.Program.keys("ctrl+Home")
            walk.Program.keys("Right", "Right")  # to what the position asks
            orca.wait_said(since, ["Sunkūs uždaviniai", "dvejetainę"], "the hard problems' table")
            print("Orca says the pupil's row and the hard problems' table")
            view.end()
            ok = True
        except walk.Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            walk.print_logs(out_dir, ("class-view.log", "class-pupil.log", "class-desktop.log", "class-orca.log"))
        finally:
            signal.alarm(0)
            processes.end_all()
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
