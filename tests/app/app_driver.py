"""Drives the real qada-counter executable as a person or a screen reader would:
through the accessibility tree (AT-SPI) and the X server. Runs inside
`dbus-run-session` and `xvfb-run`, which the CTest entries provide."""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def seeded_file(count):
    names = ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]
    data = {"qada_counter.daysRemaining": count}
    for name in names:
        data["qada_counter.prayer_" + name] = count
    return json.dumps(data, separators=(",", ":"))


class DataFolder:
    """A temporary XDG_DATA_HOME; the file lives where the application puts it."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="qada-e2e-")
        self.folder = os.path.join(self.home, "Qada Counter Project", "Qada Counter")
        os.makedirs(self.folder)
        self.file = os.path.join(self.folder, "preferences.json")

    def write(self, text):
        with open(self.file, "w", encoding="utf-8") as out:
            out.write(text)

    def read(self):
        with open(self.file, encoding="utf-8") as data:
            return data.read()

    def json(self):
        return json.loads(self.read())

    def remove(self):
        shutil.rmtree(self.home, ignore_errors=True)


class App:
    def __init__(self, executable, data, preload=None, extra_env=None, stack_kib=None, address_space_kib=None,
                 accessible=True):
        env = dict(os.environ)
        env["XDG_DATA_HOME"] = data.home
        # Where the note of unsaved changes goes when the data folder refuses it.
        env["XDG_CONFIG_HOME"] = os.path.join(data.home, "config")
        if accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        else:
            env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        env["TZ"] = "Europe/Berlin"
        if preload:
            env["LD_PRELOAD"] = preload
        if extra_env:
            env.update(extra_env)
        command = [executable]
        if stack_kib:
            # New threads get this much stack by default, as on Windows (1 MiB).
            command = ["sh", "-c", f'ulimit -s {stack_kib} && exec "$0"', executable]
        if address_space_kib:
            command = ["sh", "-c", f'ulimit -v {address_space_kib} && exec "$0"', executable]
        self.process = subprocess.Popen(command, env=env)
        self.pid = self.process.pid

    def wait(self, timeout=20):
        return self.process.wait(timeout=timeout)

    def alive(self):
        return self.process.poll() is None

    def kill(self):
        if self.alive():
            self.process.kill()
            self.process.wait()

    def accessible(self, timeout=20):
        """The application's root in the accessibility tree."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            check(self.alive(), "the application ended while starting")
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                try:
                    if app is not None and app.get_process_id() == self.pid:
                        return app
                except gi.repository.GLib.Error:
                    continue
            time.sleep(0.1)
        raise Failure("the application never appeared in the accessibility tree")

    def find(self, predicate, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = find_in(self.accessible(timeout), predicate)
            if found is not None:
                return found
            time.sleep(0.1)
        raise Failure("nothing in the accessibility tree matched")

    def button(self, name_prefix, timeout=20):
        return self.find(lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                         and (node.get_name() or "").startswith(name_prefix), timeout)

    def window_id(self, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            # Only the mapped window: Qt keeps a hidden client-leader window too.
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                                 capture_output=True, text=True).stdout.split()
            for candidate in out:
                name = subprocess.run(["xdotool", "getwindowname", candidate],
                                      capture_output=True, text=True).stdout.strip()
                if name == "Qada Counter":
                    return candidate
            time.sleep(0.1)
        raise Failure("the window never appeared")


def find_in(node, predicate, depth=0):
    if node is None or depth > 60:
        return None
    try:
        if predicate(node):
            return node
        for i in range(node.get_child_count()):
            found = find_in(node.get_child_at_index(i), predicate, depth + 1)
            if found is not None:
                return found
    except gi.repository.GLib.Error:
        return None
    return None


def key(*names):
    """Keys pressed on the focused window, as xdotool names them."""
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True, timeout=10)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True, timeout=10)


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def focus_key(node):
    """What tells one focus stop from the next."""
    return (node.get_role(), node.get_name(), extents(node))


def press(node, window_id):
    """Gives the button keyboard focus through the accessibility tree, then
    presses Space on the window, as a keyboard or screen-reader user does."""
    action = node.get_action_iface()
    check(action is not None, "the button offers no action")
    names = [action.get_action_name(i) for i in range(action.get_n_actions())]
    check("SetFocus" in names, f"the button cannot take focus ({names})")
    subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=True, timeout=10)
    # Asked again now and then: a request that reaches the window while it is
    # still being activated, or while a popup is opening, can be dropped.
    deadline = time.time() + 5
    asked = 0.0
    while not node.get_state_set().contains(Atspi.StateType.FOCUSED):
        check(time.time() < deadline, f"\"{node.get_name()}\" never took focus")
        if time.time() - asked > 0.5:
            action.do_action(names.index("SetFocus"))
            asked = time.time()
        time.sleep(0.02)
    subprocess.run(["xdotool", "key", "space"], check=True, timeout=10)


def close_window(window_id):
    """Closes the window with the window manager's own keys, as people do."""
    subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=True, timeout=10)
    subprocess.run(["xdotool", "key", "alt+F4"], check=True, timeout=10)


def start_window_manager(timeout=30):
    """Starts openbox and waits until it has announced itself on the root
    window; one that ends before that (it can, on a loaded machine, while the
    X server is still settling) is started once more."""
    deadline = time.time() + timeout
    for attempt in range(2):
        errors = tempfile.TemporaryFile(mode="w+")
        manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=errors)
        while manager.poll() is None:
            announced = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                                       text=True).stdout
            if "window id" in announced:
                return manager
            if time.time() > deadline:
                manager.kill()
                raise Failure(f"the window manager did not announce itself within {timeout} s")
            time.sleep(0.05)
        errors.seek(0)
        ended = f"the window manager ended with status {manager.returncode}: {errors.read().strip()}"
    raise Failure(ended)


def run(tests, after=None):
    """Runs each named test function, reports, and exits non-zero on a failure.
    A window manager runs meanwhile, as on a desktop. QADA_ONLY=part runs only
    the tests whose names hold it; `after` is called once they are done."""
    manager = start_window_manager()
    only = os.environ.get("QADA_ONLY")
    failed = 0
    for test in tests:
        if only and only not in test.__name__:
            continue
        started = time.time()
        try:
            test()
            print(f"PASS {test.__name__} ({time.time() - started:.1f} s)", flush=True)
        except Exception as error:  # a failure of any kind is the test's failure
            failed += 1
            print(f"FAIL {test.__name__}: {error}", flush=True)
    manager.terminate()
    if after:
        after()
    raise SystemExit(1 if failed else 0)


END_WAYS = {
    "SIGTERM": signal.SIGTERM,
    "SIGINT": signal.SIGINT,
    "SIGHUP": signal.SIGHUP,
}
