#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil works through test 1 of the real program twice, and its window is compared at 1x and 2x.

The test starts a private X server (Xvfb), a private D-Bus session and the accessibility bus,
and starts the built program there, each time in a new window, and reads it as a screen reader
does, over AT-SPI.

A pupil who uses the keyboard alone works through test 1 while Orca, a real screen reader,
listens: accelerators, typing, Enter and Space on the focused button, the arrow keys in the
results. After every step the test finds the object that has the focus and checks its name and
description (the problem on the answer field, the verdict on the button that goes on, the grade
on the results), and reads from Orca's debug log that Orca says them. Orca runs without speech
or braille; it, the buses and the program have a home of their own in the scratch folder.

Then, the program set up as a teacher sets it up (its configuration file turns the journal on),
a pupil works through test 1 with the keyboard, the mouse and the accessibility actions: the
problem from the labels, the hints, the verdicts, the message boxes, the results grid and the
grade. The expected answers are worked out from what the window shows, as the pupil would, and
the journal must then hold the test's ten rows with them. The program is started once more, and
the desktop session ends (SIGTERM) at the second problem of a test: the program must end in order
and the journal keep that test as abandoned, its rows without a grade.

The window is taken at 1x before that walk, and with QT_SCALE_FACTOR=2 at the start (while Orca
starts): at 2x it must be twice the size in device pixels, look like the 1x window when scaled
down, and show the background picture with the detail of its device pixels rather than a
stretched 1x picture. Screenshots of both, the programs' logs and Orca's debug log are left in
OUTDIR, and the screenshots' paths printed.

Last, the window in English (--language en) and in Ukrainian (a Ukrainian desktop, LANG=uk_UA.UTF-8)
is read over AT-SPI through the first two problems of test 1, and taken as a screenshot.

Every process the test starts is ended by its process id when the test ends, also on failure.

Usage: pupil_walk.py PROGRAM OUTDIR        (Debian's /usr/bin/python3, for python3-pyatspi)
"""

import csv
import ctypes
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

# The whole test takes well under a minute, Orca's start-up included; this bounds a hang, so that
# the processes are still ended here rather than left behind by the test runner's time-out.
OVERALL_LIMIT_S = 240
POLL_S = 0.05
# How long a step waits for what it expects: a bound for a hang, not a pause. The test command
# runs this beside a compiler on every core, where Orca has been seen to need more than 15 s.
WAIT_S = 30

WINDOW_1X = (810, 490)
SCREEN = "2400x1500x24"  # room for the 2x window at (230, 248)

# The Lithuanian letters, given keycodes of their own before the program starts, so that the
# program's keyboard map has them from the start.
LITHUANIAN_KEYSYMS = ["aogonek Aogonek", "ccaron Ccaron", "eogonek Eogonek", "eabovedot Eabovedot",
                      "iogonek Iogonek", "scaron Scaron", "uogonek Uogonek", "umacron Umacron",
                      "zcaron Zcaron"]

# Test 1: the prompt names the base, the results name it again.
BASE_IN_PROMPT = {"dvejetaine": 2, "ketvirtaine": 4, "aštuntaine": 8, "devintaine": 9,
                  "šešioliktaine": 16}
PROMPT = re.compile(r"^Dešimtainį skaičių užrašykite (\S+) sistema\.$")
BASE_OF_POSITION = {1: 2, 2: 2, 3: 2, 4: 2, 5: 2, 6: 4, 7: 8, 8: 9, 9: 16, 10: 16}
CONVERTED_TO = {2: "Į dvejetainę", 4: "Į ketvirtainę", 8: "Į aštuntainę", 9: "Į devintainę",
                16: "Į šešioliktainę"}
HEADINGS = ["", "Dešimtainis sk.", "Jūsų ats.", "Teisingas ats.", "Iš kelinto karto", "Į ką versta"]


class Failure(Exception):
    pass


class NotMadeYet(LookupError):
    """A control the program has not made yet: it makes some when it first needs them."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def expect_equal(actual, expected, what):
    check(actual == expected, f"{what}: expected {expected!r}, got {actual!r}")


def wait_for(probe, what, timeout=WAIT_S):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            value = probe()
        except Failure:
            raise
        except Exception as error:  # the tree changes under us while a window opens or closes
            value, last = None, error
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}" + (f" (last error: {last})" if last else ""))
        time.sleep(POLL_S)


def in_base(n, base):
    digits = ""
    while n > 0:
        digits = "0123456789ABCDEF"[n % base] + digits
        n //= base
    return digits


def too_big_for_the_hint(answer, base):
    """The learning hint of bases 2 to 9 reads the typed digits as a 32-bit integer: a binary
    answer of eleven digits (1024 to 1040 at the fifth problem) is too big for it, and the window
    says so in an error box."""
    return base < 16 and int(answer) > 2**31 - 1


def expansion(answer, base):
    """The hint under a typed answer: every digit times its place value, and the total."""
    terms, total = [], 0
    for k, char in enumerate(answer):
        value = int(char, 16)
        weight = base ** (len(answer) - 1 - k)
        terms.append(f"{value}*{weight}")
        total += value * weight
    return " + ".join(terms), f"={total}"


# --- Processes --------------------------------------------------------------------------------

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_the_test():
    # If the test itself is killed, its children get SIGTERM instead of living on.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def _children_of():
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    return children


def _alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


class Processes:
    """The processes the test starts. end_all() ends them and what they started, by process id."""

    def __init__(self):
        self.started = []

    def start(self, argv, **options):
        process = subprocess.Popen(argv, preexec_fn=_die_with_the_test, **options)
        self.started.append(process)
        return process

    def end_all(self):
        self._end(self.started)

    def end(self, process):
        """Ends one process and what it started, before the others."""
        self._end([process])
        self.started.remove(process)

    @staticmethod
    def _end(processes):
        children = _children_of()
        pids = []
        for process in reversed(processes):
            # The bus launcher starts the accessibility bus, and that bus the registry.
            stack = [process.pid]
            while stack:
                pid = stack.pop()
                if pid not in pids:
                    pids.append(pid)
                    stack.extend(children.get(pid, []))
        for signum in (signal.SIGTERM, signal.SIGKILL):
            for pid in pids:
                if _alive(pid):
                    try:
                        os.kill(pid, signum)
                    except ProcessLookupError:
                        pass
            deadline = time.monotonic() + 5
            for process in processes:
                try:
                    process.wait(max(0.0, deadline - time.monotonic()))
                except subprocess.TimeoutExpired:
                    pass
            while any(_alive(pid) for pid in pids) and time.monotonic() < deadline:
                time.sleep(POLL_S)
            if not any(_alive(pid) for pid in pids):
                return
        left = [pid for pid in pids if _alive(pid)]
        if left:
            print(f"processes still alive after SIGKILL: {left}", file=sys.stderr)


def run(argv, **options):
    return subprocess.run(argv, check=True, capture_output=True, text=True, **options).stdout


# --- The private desktop ----------------------------------------------------------------------

class Desktop:
    """Xvfb, a D-Bus session and the accessibility bus; the test process talks to them all."""

    def __init__(self, processes, scratch, log):
        self.processes = processes
        self.runtime_dir = os.path.join(scratch, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        # A home of its own for the desktop, the screen reader and the program: the bus launcher
        # writes the user's GSettings when a screen reader turns accessibility on, and the session
        # bus starts dconf with the bus's environment.
        home = os.path.join(scratch, "home")
        self.home_environment = {"HOME": home, "GSETTINGS_BACKEND": "memory"}
        for variable, folder in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                                 ("XDG_CACHE_HOME", ".cache"), ("XDG_STATE_HOME", ".local/state")):
            self.home_environment[variable] = os.path.join(home, folder)
            os.makedirs(self.home_environment[variable], 0o700)

        read_end, write_end = os.pipe()
        self.processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                              "-nolisten", "tcp", "-noreset"],
                             pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            number = display_number.readline().strip()
        check(number.isdigit(), "Xvfb did not report its display")
        self.display = f":{number}"

        session = self.processes.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       env=self.environment(), stdout=subprocess.PIPE, stderr=log, text=True)
        self.session_bus = session.stdout.readline().strip()
        check(self.session_bus.startswith("unix:"), "dbus-daemon did not report its address")

        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.session_bus,
                          XDG_RUNTIME_DIR=self.runtime_dir)
        self.processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                             env=self.environment(), stdout=log, stderr=log)
        self.accessibility_bus = wait_for(self._accessibility_bus_address, "the accessibility bus")
        # Only the test reads the tree from this bus directly; the program finds it through the
        # session bus, as on a desktop.
        os.environ["AT_SPI_BUS_ADDRESS"] = self.accessibility_bus
        # The registry, started here rather than by the bus on demand, so that it is one of ours.
        self.processes.start(["/usr/libexec/at-spi2-registryd"], env=self.environment(), stdout=log, stderr=log)
        wait_for(self._registry_running, "the accessibility registry")

        self._map_lithuanian_letters()

    def environment(self):
        """The test's environment with the private home."""
        return dict(os.environ, **self.home_environment)

    def _accessibility_bus_address(self):
        # Asked only once the launcher has the name: asking earlier would make the session bus
        # start a launcher of its own.
        owner = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                               capture_output=True, text=True)
        if owner.stdout.split() != ["boolean", "true"]:
            return None
        out = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             capture_output=True, text=True)
        address = out.stdout.strip()
        return address if out.returncode == 0 and address.startswith("unix:") else None

    def _registry_running(self):
        out = subprocess.run(["dbus-send", f"--bus={self.accessibility_bus}", "--print-reply=literal",
                              "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.atspi.Registry"],
                             capture_output=True, text=True)
        return out.returncode == 0 and out.stdout.split() == ["boolean", "true"]

    def _map_lithuanian_letters(self):
        free = [line.split()[1] for line in run(["xmodmap", "-pke"]).splitlines()
                if re.fullmatch(r"keycode\s+\d+\s+=\s*", line)]
        check(len(free) >= len(LITHUANIAN_KEYSYMS), "no free keycodes for the Lithuanian letters")
        expressions = []
        for code, keysyms in zip(free[-len(LITHUANIAN_KEYSYMS):], LITHUANIAN_KEYSYMS):
            expressions += ["-e", f"keycode {code} = {keysyms}"]
        run(["xmodmap"] + expressions)

    def program_environment(self, extra):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "AT_SPI", "WAYLAND", "LC_")) and k not in ("LANG", "LANGUAGE")}
        # The walks read the window in Lithuanian, whatever the user's languages: the C locale
        # names none, and the program speaks its source language.
        env.update(LC_ALL="C.UTF-8")
        env.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.session_bus,
                   XDG_RUNTIME_DIR=self.runtime_dir, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(self.home_environment)  # no settings of the user's: a journal would get the walks' results
        env.update(extra)
        return {k: v for k, v in env.items() if v is not None}  # None in extra: unset


# --- A screen reader --------------------------------------------------------------------------

# Orca's own launcher, with three changes. It looks for other Orcas by the process name among all
# of the user's processes on the machine, not in this session: --replace would kill the user's
# own screen reader (or another test's), and without it this Orca would not start beside one. So
# it looks for none, and keeps the name python3, so that no other one finds it either. And its
# debug file is written in blocks; each line is flushed here, so that the test reads every
# utterance as soon as it is logged.
ORCA_LAUNCHER = """
import importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_launcher", sys.argv[1])
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: None
debug, println = launcher.debug, launcher.debug.println
def println_flushed(*args, **kwargs):
    println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()
debug.println = println_flushed
sys.argv[0:2] = ["orca"]
sys.exit(launcher.main())
"""
ORCA = "/usr/bin/orca"  # Debian's package orca
ORCA_START_S = 60  # its start-up on a loaded machine; about 4 s on a quiet one
ORCA_SETTLE_S = 10  # from a new window to Orca's first words about it; under a second when settled
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s?\{")


def said(utterances, pattern):
    """Whether the utterances, as one text, say pattern: Orca prefixes role names, splits or
    merges the texts and ends them with full stops."""
    return re.search(pattern, " ".join(" ".join(utterances).split())) is not None


class ScreenReader:
    """Orca in the test's session, without speech or braille: it logs what it would say."""

    def __init__(self, desktop, log_path, output_path):
        check(os.path.exists(ORCA), f"no {ORCA}: the test needs Debian's package orca")
        self.desktop = desktop
        self.log_path = log_path
        self.output_path = output_path
        env = desktop.environment()
        env.pop("AT_SPI_BUS_ADDRESS", None)  # found through the session bus, as on a desktop
        self.output = open(output_path, "w")
        self.process = desktop.processes.start(
            ["/usr/bin/python3", "-c", ORCA_LAUNCHER, ORCA, "--disable", "speech", "--disable", "braille",
             "--debug-file", log_path],
            env=env, stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT)
        self.lines = []
        self._log = None
        self._partial = ""

    def _read(self):
        if self._log is None:
            if not os.path.exists(self.log_path):
                return
            self._log = open(self.log_path, encoding="utf-8", errors="replace")
        text = self._partial + self._log.read()
        *complete, self._partial = text.split("\n")
        self.lines.extend(complete)

    def wait_ready(self):
        def listening():
            self._read()
            check(self.process.poll() is None, f"Orca ended with {self.process.returncode}; see {self.output_path}")
            # Logged once its listeners are registered, as its event loop starts.
            return any("ORCA: Starting ATSPI registry" in line for line in self.lines)
        wait_for(listening, "Orca to listen", ORCA_START_S)

    def mark(self):
        """Where the log is now: the utterances after it are those of what follows."""
        self._read()
        return len(self.lines)

    def utterances(self, since):
        self._read()
        return [match.group(1) for match in map(UTTERANCE.search, self.lines[since:]) if match]

    def says_anything(self, since, timeout):
        """Whether Orca says anything after the mark within timeout seconds."""
        try:
            wait_for(lambda: self.utterances(since), "Orca to say anything", timeout)
            return True
        except Failure:
            return False

    def wait_said(self, since, patterns, what):
        """Waits until the utterances since the mark say every pattern, and returns them."""
        try:
            wait_for(lambda: all(said(self.utterances(since), pattern) for pattern in patterns), f"Orca to say {what}")
        except Failure as failure:
            raise Failure(f"{failure}; it said {self.utterances(since)}")
        return self.utterances(since)

    def end(self):
        self.desktop.processes.end(self.process)
        self.output.close()
        if self._log:
            self._log.close()


# --- The program as a screen reader sees it ----------------------------------------------------

class Program:
    """One run of the program, with its window's controls in the accessibility tree."""

    def __init__(self, desktop, path, log_path, extra_env=None, arguments=(), names=None):
        import pyatspi
        from gi.repository import Atspi
        self.pyatspi = pyatspi
        self.desktop = desktop
        self.log_path = log_path
        self.log = open(log_path, "w")
        self.process = desktop.processes.start([path, *arguments], env=desktop.program_environment(extra_env or {}),
                                               stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for(self._find_application, "the program on the accessibility bus")
        self.app.set_cache_mask(Atspi.Cache.NONE)  # the labels change all the time: always ask
        self.window = wait_for(lambda: self._child(self.app, 0), "the main window")
        self.window_id = wait_for(self._window_id, "the main window on the X server")
        self.names = names or {}  # the containers' Lithuanian names in the run's language
        self._controls = None  # the window's tree, for with_focus
        self._listed = 0  # how many controls the window had when it was listed

    # The controls by their names in the program. The program makes the working panel (Panel1,
    # with Label2 to Label8, Edit1 and Edit2) and the results grid when it first needs them, so a
    # control is looked up when it is first used here, and kept: by its place among the window's
    # first controls, which come before those, or as the panel or the control of a kind that
    # holds it. Not there yet, it raises NotMadeYet, which wait_for waits through.
    PANEL1 = ["Label2", "Label3", "Label4", "Label6", "Label7", "Label8", "Edit1", "Edit2"]
    CONTROLS = {"Label1", "Label5", "BitBtn1", "BitBtn7", "StringGrid1", "Mokomes", "Kontrolinis", "Label9", *PANEL1}

    def __getattr__(self, name):
        if name not in Program.CONTROLS:
            raise AttributeError(name)
        node = self._look_up(name)
        if node is None:
            raise NotMadeYet(f"no {name} in the window's tree")
        setattr(self, name, node)
        return node

    def _look_up(self, name):
        children = [self._child(self.window, i) for i in range(self.window.childCount)]
        # The containers by their names, in the run's language.
        named = lambda text: next((c for c in children if c is not None and c.name == self.names.get(text, text)),
                                  None)
        if name in ("Label1", "Label5", "BitBtn1"):
            return self._at({"Label1": (1,), "Label5": (2,), "BitBtn1": (3,)}[name])
        if name == "BitBtn7":  # BitBtn1, BitBtn2, BitBtn3, BitBtn5, BitBtn6, BitBtn7, BitBtn8
            buttons = [c for c in children if c is not None and c.getRoleName() == "push button"]
            return buttons[5] if len(buttons) == 7 else None
        if name == "StringGrid1":
            return next((c for c in children if c is not None and c.getRoleName() == "table"), None)
        if name in ("Mokomes", "Kontrolinis"):
            return self._child(named("Rėžimas"), 0 if name == "Mokomes" else 1)
        if name == "Label9":
            return self._child(named("Pagrindo laipsnių lentelė"), 0)
        return self._child(named("Sprendžiamas uždavinys"), Program.PANEL1.index(name))

    def _find_application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        check(self.process.poll() is None, f"the program ended with {self.process.returncode}; see {self.log_path}")
        return None

    def _window_id(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                              "--name", "^Radiksa$"], capture_output=True, text=True).stdout.split()
        return out[0] if len(out) == 1 else None

    @staticmethod
    def _child(node, index):
        return node.getChildAtIndex(index) if node is not None and node.childCount > index else None

    @classmethod
    def _find(cls, node, role, name):
        if node.getRoleName() == role and node.name == name:
            return node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            found = child is not None and cls._find(child, role, name)
            if found:
                return found
        return None

    def _at(self, path):
        node = self.window
        for index in path:
            node = self._child(node, index)
        check(node is not None, f"no control at {path} in the window's tree")
        return node

    # Reading.
    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def focused(self, node):
        return node.getState().contains(self.pyatspi.STATE_FOCUSED)

    def checked(self, node):
        return node.getState().contains(self.pyatspi.STATE_CHECKED)

    def with_focus(self):
        """The objects in the state FOCUSED, found as a screen reader finds them: in the program's
        windows, the grid's cells included. Each as (role, name, description, index in its parent)."""
        if self._controls is None or self.window.childCount != self._listed:
            # The window's controls stay once made, only their states change: they are listed
            # again only when the program has made more.
            self._listed = self.window.childCount
            self._controls = []
            self._list_controls(self.window)
        found = []

        def note(node, state, role):
            if state.contains(self.pyatspi.STATE_FOCUSED):
                found.append((role, node.name, node.description, node.getIndexInParent()))

        for node, role in self._controls:
            state = node.getState()
            note(node, state, role)
            if role == "table" and state.contains(self.pyatspi.STATE_SHOWING):
                for i in range(node.childCount):
                    cell = node.getChildAtIndex(i)
                    note(cell, cell.getState(), cell.getRoleName())
        for i in range(1, self.app.childCount):  # a message box, and what it holds
            others = []
            self._list_controls(self.app.getChildAtIndex(i), others)
            for node, role in others:
                note(node, node.getState(), role)
        return found

    def _list_controls(self, node, into=None):
        into = self._controls if into is None else into
        role = node.getRoleName()
        into.append((node, role))
        if role != "table":  # the grid's cells are read as they are
            for i in range(node.childCount):
                self._list_controls(node.getChildAtIndex(i), into)

    def wait_focus(self, expected, what):
        """Waits until exactly the expected objects have the focus."""
        try:
            wait_for(lambda: self.with_focus() == expected, f"the focus on {what}: {expected}")
        except Failure as failure:
            raise Failure(f"{failure}; it is on {self.with_focus()}")

    @staticmethod
    def value(edit):
        return edit.queryText().getText(0, -1)

    def buttons(self):
        """The window's push buttons on screen, by name."""
        return {child.name: child for child in (self.window.getChildAtIndex(i) for i in range(self.window.childCount))
                if child is not None and child.getRoleName() == "push button" and self.showing(child)}

    def button(self, name):
        return wait_for(lambda: self.buttons().get(name), f"the button {name!r} on screen")

    def wait_text(self, node, text, what):
        try:
            wait_for(lambda: node.name == text, f"{what} to read {text!r}")
        except Failure as failure:
            raise Failure(f"{failure}; it reads {node.name!r}")

    def message_box(self):
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.getRoleName() == "alert":
                return child
        return None

    def table(self):
        grid = self.StringGrid1.queryTable()
        return [[grid.getAccessibleAt(r, c).name for c in range(grid.nColumns)] for r in range(grid.nRows)]

    # Acting.
    def press(self, node):
        """The accessibility action, as a screen reader or a switch device presses a button."""
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Press" in names, f"{node.name!r} has no Press action ({names})")
        action.doAction(names.index("Press"))

    def focus_window(self):
        # What a window manager does when a message box closes: the main window gets the
        # keyboard back. There is none on this X server.
        run(["xdotool", "windowfocus", "--sync", self.window_id])

    @staticmethod
    def keys(*names):
        run(["xdotool", "key", "--clearmodifiers", *names])

    @staticmethod
    def type(text):
        run(["xdotool", "type", "--delay", "40", text])

    def click(self, node):
        box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
             "click", "1"])

    def close_message_box(self, text, key=None):
        """Closes the box by its OK button's action, or by the key (the box has the keyboard)."""
        box = wait_for(self.message_box, f"the message box {text!r}")
        texts = [box.getChildAtIndex(i).name for i in range(box.childCount)]
        check(text in texts, f"the message box reads {texts}, not {text!r}")
        if key:
            self.keys(key)
        else:
            self.press(wait_for(lambda: self._find(box, "push button", "OK"), "the OK button of the message box"))
        wait_for(lambda: self.message_box() is None, "the message box to close")
        self.focus_window()
        wait_for(lambda: self.focused(self.Edit1), "the answer field to have the focus again")

    def screenshot(self, path):
        """The window as it is on the screen, once two shots in a row agree."""
        # No pointer, no tooltip over the window. (--sync waits for a move, for long if there is none.)
        if run(["xdotool", "getmouselocation", "--shell"]).split()[:2] != ["X=0", "Y=0"]:
            run(["xdotool", "mousemove", "--sync", "0", "0"])
        previous = None
        deadline = time.monotonic() + WAIT_S
        shots = 0
        while True:
            run(["import", "-window", self.window_id, "-define", "png:exclude-chunks=date,time", path])
            shots += 1
            with open(path, "rb") as shot:
                data = shot.read()
            if data == previous:
                return path
            # On a busy machine one shot can take several seconds: a window that never settles
            # changes over a few shots, not only over the time.
            check(time.monotonic() < deadline or shots < 5, f"the window did not stop changing ({shots} shots)")
            previous = data
            time.sleep(0.2)

    def wait_idle(self):
        wait_for(lambda: set(self.buttons()) == {"1 testas", "2 testas", "3 testas", "Baigti"},
                 "the idle state: the three test buttons and Baigti")

    def quit_and_wait(self, how):
        how()
        try:
            code = self.process.wait(WAIT_S)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after Baigti")
        expect_equal(code, 0, "the program's exit status")


# --- The walk ---------------------------------------------------------------------------------

def walk_through_test_1(program):
    """Test 1 in learning mode, as a pupil works it with the keyboard, the mouse and the hints."""
    p = program
    p.wait_idle()

    expect_equal(p.buttons()["1 testas"].description, "(vertimas iš dešimtainės į kitas sistemas)",
                 "the tooltip of 1 testas")

    # The mode: both radio buttons answer the mouse before the first test; learning mode stays.
    check(p.checked(p.Mokomes), "Mokomės is not chosen at the start")
    p.click(p.Kontrolinis)
    wait_for(lambda: p.checked(p.Kontrolinis) and not p.checked(p.Mokomes), "Kontrolinis to be chosen")
    p.click(p.Mokomes)
    wait_for(lambda: p.checked(p.Mokomes), "Mokomės to be chosen again")

    p.focus_window()
    p.keys("alt+1")  # the accelerator of "&1 testas"
    wait_for(lambda: "Tikrinti" in p.buttons(), "test 1 to start")
    wait_for(lambda: p.focused(p.Edit1), "the answer field to have the focus")
    # The controls a pupil meets, with their own names.
    expect_equal(p.Edit1.name, "Atsakymas", "the answer field's name")
    expect_equal(p.Edit2.name, "Teisingas atsakymas", "the correct answer field's name")
    expect_equal(p.Label4.name, "Teisingas atsakymas", "Label4")

    shown, given, expected, attempts = {}, {}, {}, {}
    repeats = 0
    for position in range(1, 11):
        # The problem, read from the labels.
        match = wait_for(lambda: PROMPT.match(p.Label1.name), f"the prompt of problem {position}")
        base = BASE_IN_PROMPT.get(match.group(1))
        expect_equal(base, BASE_OF_POSITION[position], f"the base asked for at problem {position}")
        number = int(p.Label2.name)
        answer = in_base(number, base)
        attempts[position] = 1
        # The reference panel beside it shows the powers of that base.
        powers = p.Label9.name.split("\n")
        check(p.showing(p.Label9) and powers[0].startswith(f"{base} nuliniame"),
              f"the reference panel at problem {position} reads {powers[:2]}")

        if position == 2:
            # A digit that base 2 does not have: the hint says so in a box, and the answer is wrong.
            p.type("2")
            p.close_message_box("Dvejetainėje sistemoje skaitmenys mažesni už 2!")
            p.wait_text(p.Label6, "2*1", "the hint")
            p.wait_text(p.Label8, "=2", "the total")
            p.keys("alt+t")  # "&Tikrinti"
            p.wait_text(p.Label3, "Klaida!", "the verdict")
            check(p.showing(p.Label4) and p.showing(p.Edit2), "the correct answer is not shown after a mistake")
            expect_equal(p.value(p.Edit2), answer, "the correct answer shown")
            expect_equal(set(p.buttons()), {"Kartoti", "Toliau", "Baigti"}, "the buttons after a mistake")
            p.keys("alt+k")  # "&Kartoti": a new problem at the same place
            repeats += 1
            attempts[position] += 1
            p.wait_text(p.Label5, f"Uždavinio Nr.{position}.  Pakartojimai {repeats}.", "the status line")
            wait_for(lambda: p.focused(p.Edit1), "the answer field to have the focus")
            number = int(p.Label2.name)
            answer = in_base(number, base)

        if position == 3:
            # A Lithuanian letter is no number: the error box, and the answer is judged wrong.
            typed = "š"
            p.type(typed)
            p.close_message_box(f"'{typed}' is not a valid integer value.")
            wait_for(lambda: p.value(p.Edit1) == typed, "the letter in the answer field")
            p.press(p.button("Tikrinti"))
            p.wait_text(p.Label3, "Klaida!", "the verdict")
            expect_equal(p.value(p.Edit2), answer, "the correct answer shown")
        else:
            p.type(answer)
            if too_big_for_the_hint(answer, base):
                p.close_message_box(f"'{answer}' is not a valid integer value.")
            wait_for(lambda: p.value(p.Edit1) == answer, f"the typed answer {answer!r}")
            # The learning hint: each digit times its place value, and the decimal total,
            # which is the number of the problem.
            hint, total = expansion(answer, base)
            if not too_big_for_the_hint(answer, base):
                p.wait_text(p.Label6, hint, "the hint")
                p.wait_text(p.Label8, total, "the total")
            expect_equal(total, f"={number}", "the hint's total")
            if position == 1:
                # Keyboard only: Tab from the answer to "&Tikrinti", Space presses it.
                p.keys("Tab")
                wait_for(lambda: p.focused(p.button("Tikrinti")), "the focus on Tikrinti")
                p.keys("space")
            else:
                p.press(p.button("Tikrinti"))
            p.wait_text(p.Label3, "Teisingai", "the verdict")
            check(not p.showing(p.Edit2), "the correct answer is shown after a right one")
            expect_equal(set(p.buttons()), {"Toliau", "Baigti"}, "the buttons after a right answer")

        shown[position], given[position], expected[position] = str(number), p.value(p.Edit1), answer
        check(not p.Edit1.getState().contains(p.pyatspi.STATE_ENABLED), "the answer field is still open")
        p.press(p.button("Toliau"))
        if position < 10:
            line = f"Uždavinio Nr.{position + 1}." + (f"   Pakartojimai {repeats}." if repeats else "")
            p.wait_text(p.Label5, line, "the status line")
            wait_for(lambda: p.focused(p.Edit1), "the answer field to have the focus")

    # The results: the grid of the ten problems and the grade.
    wait_for(lambda: p.showing(p.StringGrid1), "the results grid")
    expect_equal(p.StringGrid1.name, "Rezultatai", "the results grid's name")
    right = sum(given[r] == expected[r] for r in range(1, 11))
    p.wait_text(p.Label5, f"Pažymys  {right}", "the grade")  # 11 problems presented: no penalty
    expect_equal(right, 9, "answers judged right")
    expect_equal(set(p.buttons()), {"1 testas", "2 testas", "3 testas", "Baigti"}, "the buttons at the results")
    cells = p.table()
    expect_equal(cells[0], HEADINGS, "the headings of the results")
    for r in range(1, 11):
        verdict = " gerai" if given[r] == expected[r] else " klaida"
        expect_equal(cells[r], [f"{r}.", shown[r], given[r] + verdict, expected[r], str(attempts[r]),
                                CONVERTED_TO[BASE_OF_POSITION[r]]], f"row {r} of the results")
    return shown, given, expected, attempts


def words(text):
    """A pattern of the text's words with any blanks between them and nothing glued on."""
    return r"(?<!\w)" + r"\s+".join(map(re.escape, text.split())) + r"(?!\w)"


def walk_with_the_keyboard(program, orca, since):
    """Test 1 with the keys alone, in a window just opened: accelerators, typing, Enter and Space
    on the focused button, the arrow keys in the results. After every step the focus must be where
    the next key is meant to go, with a description that tells the pupil what is there, and Orca
    must say it. since is Orca's mark from before the program started."""
    p = program

    def new_problem(since, position, after):
        # The focus on the answer field, which tells the problem the labels show. (The labels
        # keep the last problem while the results are shown.)
        def focused_on_the_problem():
            prompt, number = p.Label1.name, p.Label2.name
            focus = [("text", "Atsakymas", f"{prompt} {number}", p.Edit1.getIndexInParent())]
            return PROMPT.match(prompt) and p.with_focus() == focus and (prompt, number)
        try:
            prompt, number = wait_for(focused_on_the_problem, f"the answer field with problem {position} after {after}")
        except Failure as failure:
            raise Failure(f"{failure}; the focus is on {p.with_focus()}, "
                          f"the problem reads {p.Label1.name!r} {p.Label2.name!r}")
        description = f"{prompt} {number}"
        what = f"problem {position} ({description!r}) after {after}"
        print(f"Orca, {what}: {orca.wait_said(since, [words(description)], what)}")
        return BASE_IN_PROMPT[PROMPT.match(prompt).group(1)], int(number)

    def judge(typed, answer, base, caption):
        p.type(typed)
        if too_big_for_the_hint(typed, base):
            p.close_message_box(f"'{typed}' is not a valid integer value.", key="Return")
        wait_for(lambda: p.value(p.Edit1) == typed, f"the typed answer {typed!r}")
        since = orca.mark()
        p.keys("alt+t")  # "&Tikrinti"
        verdict = "Teisingai" if typed == answer else f"Klaida! Teisingas atsakymas {answer}"
        # The step both verdicts offer has the focus, and tells the verdict.
        p.wait_focus([("push button", caption, verdict, p.BitBtn7.getIndexInParent())],
                     f"{caption} after the check of {typed!r}")
        what = f"the verdict on {typed!r}"
        print(f"Orca, {what}: {orca.wait_said(since, [words(caption), words(verdict)], what)}")

    # The window opens with the focus on the first test's button, which tells what the test is.
    p.focus_window()
    first = ("push button", "1 testas", "(vertimas iš dešimtainės į kitas sistemas)", p.BitBtn1.getIndexInParent())
    p.wait_focus([first], "1 testas")
    print(f"Orca, the window: {orca.wait_said(since, [words(first[1]), words(first[2])], 'the first button')}")
    since = orca.mark()
    p.keys("alt+1")  # "&1 testas"
    base, number = new_problem(since, 1, "Alt+1")
    caption, right = "Spręsiu kitą", 0
    for position in range(1, 11):
        answer = in_base(number, base)
        if position == 1:
            # Wrong, then the same place again with Kartoti.
            judge(answer + "0", answer, base, caption)
            since = orca.mark()
            p.keys("alt+k")  # "&Kartoti"
            p.wait_text(p.Label5, "Uždavinio Nr.1.  Pakartojimai 1.", "the status line")
            base, number = new_problem(since, 1, "Kartoti")
            answer = in_base(number, base)
        if position in (1, 3):
            judge(answer + "0", answer, base, caption)
            key = "space"
        else:
            caption = "Toliau"  # from the first right answer on
            judge(answer, answer, base, caption)
            right += 1
            key = "Return"
        since = orca.mark()
        p.keys(key)
        if position < 10:
            p.wait_text(p.Label5, f"Uždavinio Nr.{position + 1}.   Pakartojimai 1.", "the status line")
            base, number = new_problem(since, position + 1, f"{key} on {caption}")

    # The results: the grid has the focus at the first problem's number, and tells the grade.
    grade = f"Pažymys  {right}"
    p.wait_text(p.Label5, grade, "the grade")
    cells = p.table()
    grid = ("table", "Rezultatai", grade, p.StringGrid1.getIndexInParent())

    def at_cell(row, column):
        # The cells are the grid's children row by row, the headings included.
        index = row * len(HEADINGS) + column
        table = p.StringGrid1.queryTable()
        expect_equal((table.getRowAtIndex(index), table.getColumnAtIndex(index)), (row, column),
                     f"the place of the grid's child {index}")
        return [grid, ("table cell", cells[row][column], "", index)]

    p.wait_focus(at_cell(1, 1), "the results")
    print(f"Orca, the results: {orca.wait_said(since, [words(grade)], 'the grade')}")
    since = orca.mark()
    p.keys("Down")
    p.wait_focus(at_cell(2, 1), "the results after Down")
    print(f"Orca, Down: {orca.wait_said(since, [words(cells[2][1])], 'the cell below')}")
    # Space in the grid leaves the results as they are; Right then moves on from the same cell.
    p.keys("space")
    since = orca.mark()
    p.keys("Right")
    p.wait_focus(at_cell(2, 2), "the results after Space and Right")
    # Moving to another column, Orca names the column's heading before the answer.
    print(f"Orca, Right: {orca.wait_said(since, [words(cells[0][2]), words(cells[2][2])], 'the cell to the right')}")
    expect_equal(set(p.buttons()), {"1 testas", "2 testas", "3 testas", "Baigti"}, "the buttons at the results")
    expect_equal(p.Label5.name, grade, "the grade after Space")
    expect_equal(p.table(), cells, "the results after Space")

    # Enter in the grid starts nothing: the results stay, and the focus with them.
    p.keys("Return")
    time.sleep(1)
    p.wait_focus(at_cell(2, 2), "the results after Enter")
    expect_equal(set(p.buttons()), {"1 testas", "2 testas", "3 testas", "Baigti"}, "the buttons after Enter")
    expect_equal(p.table(), cells, "the results after Enter")
    # Alt+1 starts test 1 again.
    since = orca.mark()
    p.keys("alt+1")
    wait_for(lambda: "Tikrinti" in p.buttons(), "test 1 to start again")
    new_problem(since, 1, "Alt+1 at the results")


# --- The teacher's journal ---------------------------------------------------------------------

def turn_the_journal_on(desktop):
    """What a teacher writes into the pupil's configuration: a journal in the home folder, named
    after the login. Returns the file the program is to write."""
    folder = os.path.join(desktop.home_environment["XDG_CONFIG_HOME"], "radiksa")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "radiksa.conf"), "w") as conf:
        conf.write("[General]\njournal=~/zurnalai/%u.csv\n")
    os.makedirs(os.path.join(desktop.home_environment["HOME"], "zurnalai"))
    login = run(["id", "-un"]).strip()
    return os.path.join(desktop.home_environment["HOME"], "zurnalai", f"{login}.csv")


def check_the_journal(path, walked):
    """The journal holds the walked test's ten rows, under its heading, with the right answers."""
    shown, given, expected, attempts = walked
    check(os.path.exists(path), f"no journal at {path}")
    with open(path, newline="", encoding="utf-8") as journal:
        rows = list(csv.reader(journal))
    expect_equal(len(rows), 11, "the journal's records: the heading and ten problems")
    expect_equal(rows[0][0], "Laikas", "the journal's first heading")
    grade = str(sum(given[r] == expected[r] for r in range(1, 11)))
    for r in range(1, 11):
        row = rows[r]
        expect_equal(len(row), 11, f"the columns of journal row {r}")
        check(re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d", row[0]), f"the time of row {r}: {row[0]!r}")
        expect_equal(row[2:], ["1", "Mokomės", str(r), shown[r], given[r], expected[r],
                               "gerai" if given[r] == expected[r] else "klaida", str(attempts[r]), grade],
                     f"journal row {r}")


# The window in another language, as a pupil of that language meets it: English asked for on the
# command line, Ukrainian as the desktop's language (LANG, the C locale's LC_ALL taken away).
# "names" are the containers' names, by their Lithuanian ones.
OTHER_LANGUAGES = {
    "English": {
        "arguments": ["--language", "en"], "env": {},
        "names": {"Rėžimas": "Mode", "Pagrindo laipsnių lentelė": "Powers of the base",
                  "Sprendžiamas uždavinys": "Current problem"},
        "tests": ["Test 1", "Test 2", "Test 3"], "quit": "Quit",
        "tooltip": "Decimal into base 2, 4, 8, 9 and 16", "modes": ("Practice", "Graded"),
        "check": "Check", "answer": "Answer", "prompt": "Write the decimal number in binary.",
        "powers": "2 squared     =    4", "wrong": "Wrong!", "skip": "Next problem",
        "wrong said": "Wrong! Correct answer ", "problem 2": "Problem 2.", "correct": "Correct", "next": "Next",
    },
    "Ukrainian": {
        "arguments": [], "env": {"LANG": "uk_UA.UTF-8", "LC_ALL": None},
        "names": {"Rėžimas": "Режим", "Pagrindo laipsnių lentelė": "Степені основи",
                  "Sprendžiamas uždavinys": "Поточна задача"},
        "tests": ["Тест 1", "Тест 2", "Тест 3"], "quit": "Завершити",
        "tooltip": "(з десяткової в інші системи)", "modes": ("Навчання", "Контроль"),
        "check": "Перевірити", "answer": "Відповідь", "prompt": "Запишіть десяткове число в двійковій системі.",
        "powers": "2 в квадраті   =    4", "wrong": "Помилка!", "skip": "Інша задача",
        "wrong said": "Помилка! Правильна відповідь ", "problem 2": "Задача №2.", "correct": "Правильно",
        "next": "Далі",
    },
}


def walk_in_language(program, language):
    """The window in another language, read over AT-SPI as a screen reader reads it: the
    buttons' names and descriptions, the answer field's name and description, the verdict on the
    button that goes on, the status line. Problem 1 of test 1 is answered wrong (nothing typed),
    problem 2 right."""
    p, t = program, OTHER_LANGUAGES[language]
    wait_for(lambda: set(p.buttons()) == {*t["tests"], t["quit"]},
             f"the idle state in {language}: the three test buttons and {t['quit']}")
    test_1 = t["tests"][0]
    expect_equal(p.buttons()[test_1].description, t["tooltip"], f"the tooltip of {test_1}")
    expect_equal((p.Mokomes.name, p.Kontrolinis.name), t["modes"], "the modes")
    p.press(p.button(test_1))
    wait_for(lambda: t["check"] in p.buttons(), "test 1 to start")
    expect_equal(p.Edit1.name, t["answer"], "the answer field's name")
    expect_equal(p.Edit1.description, f"{t['prompt']} {p.Label2.name}", "the answer field's description")
    expect_equal(p.Label9.name.splitlines()[2], t["powers"], "the reference panel's third line")
    p.press(p.button(t["check"]))
    p.wait_text(p.Label3, t["wrong"], "the verdict on an empty answer")
    skip = p.button(t["skip"])
    check(skip.description.startswith(t["wrong said"]), f"the verdict read on {t['skip']}: {skip.description!r}")
    p.press(skip)
    wait_for(lambda: t["check"] in p.buttons(), "problem 2")
    p.wait_text(p.Label5, t["problem 2"], "the status line")
    p.focus_window()
    p.type(in_base(int(p.Label2.name), 2))
    p.press(p.button(t["check"]))
    p.wait_text(p.Label3, t["correct"], "the verdict on a right answer")
    expect_equal(p.button(t["next"]).description, t["correct"], f"the verdict read on {t['next']}")


def leave_a_test_at_the_end_of_the_session(program):
    """The end of the desktop session during a test: the pupil answers problem 1 of test 1 wrong
    (nothing typed) and is at problem 2 when the program gets SIGTERM. It must end in order, with
    status 0. Returns the two problems shown."""
    p = program
    p.wait_idle()
    p.press(p.button("1 testas"))
    wait_for(lambda: "Tikrinti" in p.buttons(), "test 1 to start")
    shown = [int(wait_for(lambda: p.Label2.name, "problem 1"))]
    p.press(p.button("Tikrinti"))
    p.wait_text(p.Label3, "Klaida!", "the verdict on an empty answer")
    p.press(wait_for(lambda: p.buttons().get("Spręsiu kitą") or p.buttons().get("Toliau"), "the button to go on"))
    wait_for(lambda: "Tikrinti" in p.buttons(), "problem 2")
    p.wait_text(p.Label5, "Uždavinio Nr.2.", "the status line")
    shown.append(int(p.Label2.name))
    p.process.send_signal(signal.SIGTERM)
    try:
        code = p.process.wait(WAIT_S)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after SIGTERM")
    expect_equal(code, 0, "the program's exit status after SIGTERM")
    return shown


def check_the_abandoned_test(path, shown):
    """After the finished test's rows, the abandoned one's: problem 1 checked and wrong, problem 2
    presented and not checked, and neither with a grade."""
    with open(path, newline="", encoding="utf-8") as journal:
        rows = list(csv.reader(journal))
    expect_equal(len(rows), 13, "the journal's records: the heading, a finished test and an abandoned one")
    expect_equal(rows[11][2:], ["1", "Mokomės", "1", str(shown[0]), "", in_base(shown[0], 2), "klaida", "1", ""],
                 "the abandoned test's first row")
    expect_equal(rows[12][2:], ["1", "Mokomės", "2", str(shown[1]), "", in_base(shown[1], 2), "", "1", ""],
                 "the abandoned test's row of the problem it stopped at")


def compare_scales(shot_1x, shot_2x):
    """The 2x window, scaled down, must look like the 1x one; its picture must be sharper than a
    stretched 1x picture."""
    size = run(["identify", "-format", "%w %h", shot_2x]).split()
    expect_equal(tuple(map(int, size)), (2 * WINDOW_1X[0], 2 * WINDOW_1X[1]), "the 2x window's size in device pixels")
    size = run(["identify", "-format", "%w %h", shot_1x]).split()
    expect_equal(tuple(map(int, size)), WINDOW_1X, "the 1x window's size")

    def rmse(a, b):
        out = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"], capture_output=True, text=True)
        return float(re.search(r"\(([0-9.e+-]+)\)", out.stderr).group(1))

    folder = os.path.dirname(shot_2x)
    down = os.path.join(folder, "window-2x-scaled-down.png")
    run(["convert", shot_2x, "-filter", "Box", "-resize", "50%", down])
    difference = rmse(shot_1x, down)
    print(f"2x scaled down against 1x: normalised RMSE {difference:.4f}")
    check(difference < 0.05, f"the 2x window scaled down differs from the 1x window (RMSE {difference:.4f})")

    # Detail finer than a 1x pixel, in the middle of the picture where its digits are smallest
    # and no control covers it in the idle state: what a round trip through half the size loses.
    # A 1x picture stretched to 2x has next to none.
    def fine_detail(image, name):
        crop = os.path.join(folder, f"{name}-crop.png")
        round_trip = os.path.join(folder, f"{name}-round-trip.png")
        run(["convert", image, "-crop", "600x400+510+290", "+repage", crop])
        run(["convert", crop, "-filter", "Box", "-resize", "50%", "-filter", "Triangle", "-resize", "200%", round_trip])
        return rmse(crop, round_trip)

    stretched = os.path.join(folder, "window-1x-stretched.png")
    run(["convert", shot_1x, "-filter", "Triangle", "-resize", "200%", stretched])
    sharp, blurred = fine_detail(shot_2x, "window-2x"), fine_detail(stretched, "window-1x-stretched")
    print(f"fine detail of the picture: 2x {sharp:.4f}, 1x stretched {blurred:.4f}")
    check(sharp > 2 * blurred, "the 2x picture has no more detail than the 1x picture stretched")


def print_logs(out_dir, names):
    """After a failure: the logs of the run that exist, on standard error."""
    for name in names:
        path = os.path.join(out_dir, name)
        if os.path.exists(path):
            with open(path) as text:
                print(f"--- {path}\n{text.read()}", file=sys.stderr)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program_path, out_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(out_dir, exist_ok=True)
    for old in os.listdir(out_dir):
        if old.endswith((".png", ".log")):
            os.remove(os.path.join(out_dir, old))

    def overall_limit(signum, frame):
        raise Failure(f"the test ran longer than {OVERALL_LIMIT_S} s")
    signal.signal(signal.SIGALRM, overall_limit)
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit("terminated"))
    signal.alarm(OVERALL_LIMIT_S)

    # ImageMagick on one core: the tests beside this one keep the other.
    os.environ["MAGICK_THREAD_LIMIT"] = "1"
    started = time.monotonic()
    processes = Processes()
    ok = False
    with tempfile.TemporaryDirectory(prefix="radiksa-e2e-") as scratch:
        try:
            desktop_log = open(os.path.join(out_dir, "desktop.log"), "w")  # Xvfb, the buses, the registry
            desktop = Desktop(processes, scratch, desktop_log)

            # Orca starts while the window at 2x is taken.
            orca = ScreenReader(desktop, os.path.join(out_dir, "orca-debug.log"), os.path.join(out_dir, "orca.log"))
            program = Program(desktop, program_path, os.path.join(out_dir, "program-2x.log"),
                              {"QT_SCALE_FACTOR": "2"})
            program.wait_idle()
            shot_2x = program.screenshot(os.path.join(out_dir, "window-2x.png"))
            print(f"2x window: {shot_2x}")
            program.quit_and_wait(lambda: program.press(program.button("Baigti")))

            # The keyboard walk, with Orca listening from the start.
            orca.wait_ready()
            print(f"Orca listening after {time.monotonic() - started:.1f} s")
            since = orca.mark()
            program = Program(desktop, program_path, os.path.join(out_dir, "program-keyboard.log"))
            program.wait_idle()
            if not orca.says_anything(since, ORCA_SETTLE_S):
                # Orca can still be settling after the 2x window's program went away: it then
                # ignores the next program's first activation and tracks no focus at all. A second
                # program is heard; a program Orca cannot hear twice fails below.
                print(f"Orca said nothing of the window in {ORCA_SETTLE_S} s; the program is started again")
                program.quit_and_wait(lambda: program.keys("alt+b"))  # "&Baigti"
                since = orca.mark()
                program = Program(desktop, program_path, os.path.join(out_dir, "program-keyboard.log"))
                program.wait_idle()
            walk_with_the_keyboard(program, orca, since)
            program.quit_and_wait(lambda: program.keys("alt+b"))  # "&Baigti"
            print("test 1 walked through with the keyboard: 8 right of 10, one repeat, the grade 8; "
                  "Baigti ended the program")
            orca.end()

            # A teacher's set-up: the configuration file turns the journal on.
            journal = turn_the_journal_on(desktop)
            program = Program(desktop, program_path, os.path.join(out_dir, "program-1x.log"))
            shot_1x = program.screenshot(os.path.join(out_dir, "window-1x.png"))
            print(f"1x window: {shot_1x}")
            walked = walk_through_test_1(program)
            program.quit_and_wait(lambda: program.keys("alt+b"))  # "&Baigti"
            print("test 1 walked through: 9 right of 10, one repeat, the grade 9; Baigti ended the program")
            check_the_journal(journal, walked)
            print(f"the journal holds the test's ten rows: {journal}")
            # The end of the session in the middle of the next test.
            program = Program(desktop, program_path, os.path.join(out_dir, "program-sigterm.log"))
            abandoned = leave_a_test_at_the_end_of_the_session(program)
            check_the_abandoned_test(journal, abandoned)
            print("SIGTERM at problem 2 of a test ended the program in order; the journal keeps the test as "
                  "abandoned: two rows without a grade")
            compare_scales(shot_1x, shot_2x)
            for language, texts in OTHER_LANGUAGES.items():
                name = language.lower()
                program = Program(desktop, program_path, os.path.join(out_dir, f"program-{name}.log"),
                                  texts["env"], texts["arguments"], texts["names"])
                walk_in_language(program, language)
                print(f"{language} window: {program.screenshot(os.path.join(out_dir, f'window-{name}-1x.png'))}")
                program.quit_and_wait(lambda: program.press(program.button(texts["quit"])))
                print(f"test 1 in {language}: the buttons, the answer field, the verdicts and the status line read "
                      f"in {language}; {texts['quit']} ended the program")
            ok = True
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            screen = os.path.join(out_dir, "failure-screen.png")
            if subprocess.run(["import", "-window", "root", screen], capture_output=True).returncode == 0:
                print(f"the screen at the failure: {screen}", file=sys.stderr)
            print_logs(out_dir, ("desktop.log", "orca.log", "program-keyboard.log", "program-1x.log", "program-2x.log",
                                 "program-sigterm.log", "program-english.log", "program-ukrainian.log"))
            if os.path.exists(os.path.join(out_dir, "orca-debug.log")):
                print(f"Orca's debug log: {os.path.join(out_dir, 'orca-debug.log')}", file=sys.stderr)
        finally:
            signal.alarm(0)
            processes.end_all()
    print(f"end-to-end run: {time.monotonic() - started:.1f} s")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
