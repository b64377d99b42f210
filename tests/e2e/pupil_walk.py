#!/usr/bin/python3
"""A pupil works through test 1 of the real program, and its window is compared at 1x and 2x.

The test starts a private X server (Xvfb), a private D-Bus session and the accessibility bus,
starts the built program there and reads it as a screen reader does, over AT-SPI: the problem
from the labels, the hints, the verdicts, the message boxes, the results grid and the grade.
It types with real key events (xdotool), uses the buttons by their accelerators, by Space on the
focused button and by their accessibility action, and clicks the radio buttons with the mouse.
The expected answers are worked out from what the window shows, as the pupil would.

Then the program is started again with QT_SCALE_FACTOR=2: its window must be twice the size in
device pixels, look like the 1x window when scaled down, and show the background picture with
the detail of its device pixels rather than a stretched 1x picture. Screenshots of both are left
in OUTDIR, and their paths printed.

Every process the test starts is ended by its process id when the test ends, also on failure.

Usage: pupil_walk.py PROGRAM OUTDIR        (Debian's /usr/bin/python3, for python3-pyatspi)
"""

import ctypes
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

# The whole walk takes well under a minute; this bounds a hang, so that the processes are still
# ended here rather than left behind by the test runner's time-out.
OVERALL_LIMIT_S = 240
POLL_S = 0.05
WAIT_S = 15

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
        children = _children_of()
        pids = []
        for process in reversed(self.started):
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
            for process in self.started:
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
                                       stdout=subprocess.PIPE, stderr=log, text=True)
        self.session_bus = session.stdout.readline().strip()
        check(self.session_bus.startswith("unix:"), "dbus-daemon did not report its address")

        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.session_bus,
                          XDG_RUNTIME_DIR=self.runtime_dir)
        self.processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                             stdout=log, stderr=log)
        self.accessibility_bus = wait_for(self._accessibility_bus_address, "the accessibility bus")
        # Only the test reads the tree from this bus directly; the program finds it through the
        # session bus, as on a desktop.
        os.environ["AT_SPI_BUS_ADDRESS"] = self.accessibility_bus
        # The registry, started here rather than by the bus on demand, so that it is one of ours.
        self.processes.start(["/usr/libexec/at-spi2-registryd"], stdout=log, stderr=log)
        wait_for(self._registry_running, "the accessibility registry")

        self._map_lithuanian_letters()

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
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "AT_SPI", "WAYLAND"))}
        env.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.session_bus,
                   XDG_RUNTIME_DIR=self.runtime_dir, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(extra)
        return env


# --- The program as a screen reader sees it ----------------------------------------------------

class Program:
    """One run of the program, with its window's controls in the accessibility tree."""

    def __init__(self, desktop, path, log_path, extra_env=None):
        import pyatspi
        from gi.repository import Atspi
        self.pyatspi = pyatspi
        self.desktop = desktop
        self.log_path = log_path
        self.log = open(log_path, "w")
        self.process = desktop.processes.start([path], env=desktop.program_environment(extra_env or {}),
                                               stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for(self._find_application, "the program on the accessibility bus")
        self.app.set_cache_mask(Atspi.Cache.NONE)  # the labels change all the time: always ask
        self.window = wait_for(lambda: self._child(self.app, 0), "the main window")
        self.window_id = wait_for(self._window_id, "the main window on the X server")

        # The controls by their place in the window, which is fixed.
        at = lambda *path: self._at(path)
        self.Label1, self.Label5 = at(1), at(2)
        self.Label2, self.Label3, self.Label4, self.Label6, self.Label7, self.Label8 = (at(6, i) for i in range(6))
        self.Edit1, self.Edit2 = at(6, 6), at(6, 7)
        self.StringGrid1 = at(11)
        self.Mokomes, self.Kontrolinis = at(12, 0), at(12, 1)
        self.Label9 = at(13, 0)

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

    def close_message_box(self, text):
        box = wait_for(self.message_box, f"the message box {text!r}")
        texts = [box.getChildAtIndex(i).name for i in range(box.childCount)]
        check(text in texts, f"the message box reads {texts}, not {text!r}")
        self.press(wait_for(lambda: self._find(box, "push button", "OK"), "the OK button of the message box"))
        wait_for(lambda: self.message_box() is None, "the message box to close")
        self.focus_window()
        wait_for(lambda: self.focused(self.Edit1), "the answer field to have the focus again")

    def screenshot(self, path):
        """The window as it is on the screen, once two shots in a row agree."""
        run(["xdotool", "mousemove", "--sync", "0", "0"])  # no pointer, no tooltip over the window
        previous = None
        deadline = time.monotonic() + WAIT_S
        while True:
            run(["import", "-window", self.window_id, "-define", "png:exclude-chunks=date,time", path])
            with open(path, "rb") as shot:
                data = shot.read()
            if data == previous:
                return path
            check(time.monotonic() < deadline, "the window did not stop changing")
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

    # The controls a pupil meets, with their own names.
    expect_equal(p.Edit1.name, "Atsakymas", "the answer field's name")
    expect_equal(p.Edit2.name, "Teisingas atsakymas", "the correct answer field's name")
    expect_equal(p.StringGrid1.name, "Rezultatai", "the results grid's name")
    expect_equal(p.Label4.name, "Teisingas atsakymas", "Label4")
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
            wait_for(lambda: p.value(p.Edit1) == answer, f"the typed answer {answer!r}")
            # The learning hint: each digit times its place value, and the decimal total,
            # which is the number of the problem.
            hint, total = expansion(answer, base)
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

            program = Program(desktop, program_path, os.path.join(out_dir, "program-1x.log"))
            shot_1x = program.screenshot(os.path.join(out_dir, "window-1x.png"))
            print(f"1x window: {shot_1x}")
            walk_through_test_1(program)
            program.quit_and_wait(lambda: program.keys("alt+b"))  # "&Baigti"
            print("test 1 walked through: 9 right of 10, one repeat, the grade 9; Baigti ended the program")

            program = Program(desktop, program_path, os.path.join(out_dir, "program-2x.log"),
                              {"QT_SCALE_FACTOR": "2"})
            program.wait_idle()
            shot_2x = program.screenshot(os.path.join(out_dir, "window-2x.png"))
            print(f"2x window: {shot_2x}")
            compare_scales(shot_1x, shot_2x)
            program.quit_and_wait(lambda: program.press(program.button("Baigti")))
            ok = True
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            screen = os.path.join(out_dir, "failure-screen.png")
            if subprocess.run(["import", "-window", "root", screen], capture_output=True).returncode == 0:
                print(f"the screen at the failure: {screen}", file=sys.stderr)
            for log in ("desktop.log", "program-1x.log", "program-2x.log"):
                path = os.path.join(out_dir, log)
                if os.path.exists(path):
                    with open(path) as text:
                        print(f"--- {path}\n{text.read()}", file=sys.stderr)
        finally:
            signal.alarm(0)
            processes.end_all()
    print(f"end-to-end run: {time.monotonic() - started:.1f} s")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
