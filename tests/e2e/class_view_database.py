#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's view on the school's database while a pupil works, on a private X server, read
over AT-SPI.

class_view_database.sh starts the server. The teacher opens radiksa-class on it (the
teacher's password in ~/.pgpass) before the pupil's first test, and the view must say that the
database is connected, its class's table empty. The pupil's program, its configuration naming the
database, works through test 1 with the keyboard and the mouse (pupil_walk.py's walk). Its test
reaches the server at its end, and the open view must show it, unasked (the server announces each
new test): the pupil's row in the class's table (the login, one test 1 finished, its grade), and
the test's ten problems in the pupil's page's grid, read through the accessibility tree as a
screen reader reads it. Every wait is a bound, not a measure.

Usage: class_view_database.py RADIKSA RADIKSA_CLASS OUT_DIR PORT
"""

import importlib.machinery
import importlib.util
import os
import signal
import sys
import tempfile


def load(name):
    here = os.path.dirname(os.path.abspath(__file__))
    loader = importlib.machinery.SourceFileLoader(name, os.path.join(here, f"{name}.py"))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


walk = load("pupil_walk")
live = load("class_view_live")


def connect_both_to_the_database(desktop, port):
    """The pupil's configuration names the database; the passwords are in ~/.pgpass (one home for
    both programs here). Returns the teacher's connection string."""
    home = desktop.home_environment["HOME"]
    pgpass = os.path.join(home, ".pgpass")
    with open(pgpass, "w") as passwords:
        passwords.write(f"127.0.0.1:{port}:radiksa:lab:lab-secret\n127.0.0.1:{port}:radiksa:mokytoja:mokytoja-secret\n")
    os.chmod(pgpass, 0o600)
    folder = os.path.join(desktop.home_environment["XDG_CONFIG_HOME"], "radiksa")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "radiksa.conf"), "w") as conf:
        conf.write(f"[General]\ndatabase=host=127.0.0.1 port={port} dbname=radiksa user=lab connect_timeout=5\n")
    return f"host=127.0.0.1 port={port} dbname=radiksa user=mokytoja connect_timeout=5"


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    pupil_path, class_path, out_dir = (os.path.abspath(a) for a in sys.argv[1:4])
    port = sys.argv[4]
    os.makedirs(out_dir, exist_ok=True)
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(walk.Failure("the test ran too long")))
    signal.alarm(walk.OVERALL_LIMIT_S)
    processes = walk.Processes()
    ok = False
    logs = ("class-db-view.log", "class-db-pupil.log", "class-db-desktop.log")
    with tempfile.TemporaryDirectory(prefix="radiksa-e2e-class-db-") as scratch:
        try:
            desktop = walk.Desktop(processes, scratch, open(os.path.join(out_dir, logs[2]), "w"))
            teacher = connect_both_to_the_database(desktop, port)
            # The option joined to its value, where the journal would be.
            view = live.ClassView(desktop, class_path, f"--database={teacher}", os.path.join(out_dir, logs[0]))
            walk.wait_for(lambda: view._find(view.app, "label", "Duomenų bazė prijungta."),
                          "the view to say that the database is connected")
            walk.expect_equal(len(walk.wait_for(lambda: view.table("Klasė"), "the class's table")), 1,
                              "the class's table before the pupil's first test: headings alone")

            pupil = walk.Program(desktop, pupil_path, os.path.join(out_dir, logs[1]))
            walked = walk.walk_through_test_1(pupil)
            live.check_the_pupils_test(view, walk.run(["id", "-un"]).strip(), walked)
            pupil.quit_and_wait(lambda: pupil.keys("alt+b"))

            view.end()
            ok = True
        except walk.Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            walk.print_logs(out_dir, logs)
        finally:
            signal.alarm(0)
            processes.end_all()
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
