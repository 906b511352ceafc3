#!/usr/bin/env python3
"""The window as a screen reader meets it: through the real accessibility bus.

Starts a private D-Bus session, a virtual X screen and the AT-SPI bus, runs
the program on them with Qt's bridge switched on, and with pyatspi finds the
program on the bus, calculates C maj, reads the view's table back and looks
for a focusable control without a name. Exits 77 (skipped) when a piece is
missing, saying which.

    atspi_bus_test.py FRETWISE FIXTURE.ini
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
DEADLINE = 30.0  # seconds for each thing waited for

# What the offscreen tests expect of C maj on Standard, root on string 5.
BLOCK = "Root on string 5, A2, frets 1 to 5"
CELLS = {
    (5, 3): "string 5 A2, fret 3: C, root",
    (4, 2): "string 4 D3, fret 2: E, 3rd",
    (3, 5): "string 3 G3, fret 5: C, root",
    (2, 1): "string 2 B3, fret 1: C, root",
    (1, 3): "string 1 E4, fret 3: G, 5th",
    (5, 2): "string 5 A2, fret 2: no chord tone",
}

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIP)


def wait_for(what, probe):
    """probe() until it returns something true, or fail at the deadline."""
    end = time.monotonic() + DEADLINE
    while True:
        try:
            found = probe()
        except Exception:  # the bus or the program is not up yet
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise SystemExit(f"FAILED: no {what} within {DEADLINE:.0f} s")
        time.sleep(0.05)


def read_line(process, what):
    line = process.stdout.readline().strip()
    if not line:
        raise SystemExit(f"FAILED: {what} said nothing")
    return line


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, fixture = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    for tool in ("Xvfb", "dbus-daemon"):
        if shutil.which(tool) is None:
            skip(f"{tool} is not installed")
    if not os.access(BUS_LAUNCHER, os.X_OK):
        skip(f"{BUS_LAUNCHER} (at-spi2-core) is not installed")
    try:
        import gi  # noqa: F401  (pyatspi needs it; imported before the bus is set)
    except ImportError:
        # The distribution's packages are for its own Python, which may not be the first on PATH.
        system = "/usr/bin/python3"
        if os.path.realpath(sys.executable) != os.path.realpath(system) and os.access(system, os.X_OK):
            os.execv(system, [system] + sys.argv)
        skip("python3-gi is not installed")

    scratch = tempfile.mkdtemp(prefix="fretwise-atspi-")
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    processes = []

    def start(args, **kwargs):
        p = subprocess.Popen(args, stdin=subprocess.DEVNULL, **kwargs)
        processes.append(p)
        return p

    try:
        env = dict(os.environ)
        env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                   XDG_STATE_HOME=os.path.join(scratch, "state"), HOME=scratch)
        bus = start(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
        env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus, "dbus-daemon")
        xvfb = start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                     stdout=subprocess.PIPE, text=True, env=env)
        env["DISPLAY"] = ":" + read_line(xvfb, "Xvfb")
        start([BUS_LAUNCHER, "--launch-immediately"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ.update(env)
        wait_for("accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True, env=env).returncode == 0)
        try:
            import pyatspi
        except ImportError:
            skip("python3-pyatspi is not installed")

        work = os.path.join(scratch, "work")
        os.mkdir(work)
        shutil.copy(fixture, os.path.join(work, "FRETWISE.INI"))
        app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        fretwise = start([program], cwd=work, env=app_env)

        def application():
            if fretwise.poll() is not None:
                raise SystemExit(f"FAILED: the program ended with {fretwise.returncode}")
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == fretwise.pid:
                    return app
            return None

        app = wait_for("program on the bus", application)

        def find(root, predicate):
            """The first object below root, breadth first, that predicate takes."""
            queue = [root]
            while queue:
                node = queue.pop(0)
                for i in range(node.childCount):
                    child = node.getChildAtIndex(i)
                    if child is None:
                        continue
                    if predicate(child):
                        return child
                    if child.getRole() != pyatspi.ROLE_TABLE:
                        queue.append(child)
            return None

        view = wait_for("fretboard view", lambda: find(app, lambda a: a.name == "Fretboard view"))
        calculate = wait_for("Calculate button", lambda: find(
            app, lambda a: a.name == "Calculate Voicing" and a.getRole() == pyatspi.ROLE_PUSH_BUTTON))
        action = calculate.queryAction()
        wait_for("Calculate enabled",
                 lambda: calculate.getState().contains(pyatspi.STATE_ENABLED) and action.doAction(0))

        table = wait_for(f"table \"{BLOCK}\"", lambda: find(view, lambda a: a.name == BLOCK))
        cells = table.queryTable()
        failures = []
        for (string, fret), expected in CELLS.items():
            cell = cells.getAccessibleAt(string - 1, fret)
            name = cell.name if cell is not None else "<none>"
            if name != expected:
                failures.append(f"cell string {string} fret {fret}: \"{name}\", expected \"{expected}\"")

        unnamed = []
        seen = 0

        def walk(node, path):
            nonlocal seen
            seen += 1
            states = node.getState()
            if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING) \
                    and not node.name.strip():
                unnamed.append(f"{path}/{node.getRoleName()}")
            # A table's cells are named above; its rows would take long to walk.
            if node.getRole() == pyatspi.ROLE_TABLE:
                return
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    walk(child, f"{path}/{node.getRoleName()}[{i}]")

        walk(app, "")
        failures += [f"focusable control without a name: {u}" for u in unnamed]
        for f in failures:
            print("FAILED:", f)
        if failures:
            return 1
        print(f"passed: {len(CELLS)} cells read back, {seen} objects walked, none focusable without a name")
        return 0
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.terminate()
        for p in reversed(processes):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
