"""The Windows build as a person on Windows meets it, run under Wine with a real
(X11) display, a window manager and Wine's default Direct3D 11 rendering:

- the folder that runs without Qt starts, draws its first frame, and a press by
  keyboard reaches %APPDATA%\\Qada Counter Project\\Qada Counter\\preferences.json;
- closing by the window manager and the end of the Windows session keep a
  press made just before;
- a second start hands over to the first, brings it to the front and exits 0;
- a holder that was killed leaves a lock that the next start takes over;
- the installer installs silently for the user, the program starts from its
  Start-menu shortcut's target, the uninstaller refuses while it runs and then
  removes the program and keeps the data.

Wine offers no accessibility tree: everything is driven by keyboard and read
from the data file and the screen. Runs inside xvfb-run (isolated_session.sh);
the Wine prefix is the test's own.

    app_under_wine_test.py FOLDER INSTALLER PREFIX WINE WINESERVER [SCREENSHOTS]
"""

import glob
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
from app_driver import Failure, check, run, seeded_file  # noqa: E402

FOLDER, INSTALLER, PREFIX, WINE, WINESERVER = sys.argv[1:6]
SCREENSHOTS = sys.argv[6] if len(sys.argv) > 6 else None
EXE_NAME = "qada-counter.exe"
PRODUCT = "Qada Counter"
BACKGROUND = (0x15, 0x12, 0x18)  # the window's surface colour

ENV = dict(os.environ)
ENV.update({
    "WINEPREFIX": PREFIX,
    "HOME": os.path.join(os.path.dirname(PREFIX), "home"),
    "WINEDEBUG": "-all",
    "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe,winedbg.exe=",
    "LC_ALL": "C.UTF-8",
    "TZ": "Europe/Berlin",
    # OpenGL, through Wine's opengl32 and the host's Mesa. Direct3D 11, the
    # default on Windows, starts under Wine 8 but draws nothing: Wine's HLSL
    # compiler refuses Qt's shaders (Qt built on Linux carries them as HLSL
    # source, which Windows compiles with its own d3dcompiler_47.dll).
    "QSG_RHI_BACKEND": "opengl",
    # Fonts through FreeType: Qt's native Windows font database crashes
    # under Wine (in QString::fromUtf16) as soon as a text needs a fallback
    # face, which the calculator's first screen does.
    "WINEQT_QPA_PLATFORM": "windows:fontengine=freetype",
})
# The folder has to run on its own: nothing of the build's Qt or MinGW.
for name in ("WINEPATH", "QT_PLUGIN_PATH", "QML_IMPORT_PATH", "QML2_IMPORT_PATH", "QT_QPA_PLATFORM"):
    ENV.pop(name, None)


def wine(*args, timeout=120, check_status=True):
    done = subprocess.run([WINE, *args], env=ENV, capture_output=True, timeout=timeout)
    if check_status and done.returncode != 0:
        raise Failure(f"wine {' '.join(args)} ended with {done.returncode}: {done.stderr.decode(errors='replace')}")
    return done


def user_folder():
    users = [path for path in glob.glob(os.path.join(PREFIX, "drive_c", "users", "*")) if
             os.path.basename(path) != "Public"]
    check(len(users) == 1, f"the prefix has {len(users)} user folders")
    return users[0]


def data_file():
    return os.path.join(user_folder(), "AppData", "Roaming", "Qada Counter Project", PRODUCT, "preferences.json")


def seed(count=5, **members):
    os.makedirs(os.path.dirname(data_file()), exist_ok=True)
    for leftover in glob.glob(os.path.join(os.path.dirname(data_file()), "*")):
        if os.path.isfile(leftover):
            os.remove(leftover)
    data = json.loads(seeded_file(count))
    data.update({"qada_counter." + name: value for name, value in members.items()})
    with open(data_file(), "w", encoding="utf-8") as out:
        out.write(json.dumps(data, separators=(",", ":")))


def stored(member="prayer_Fajr"):
    try:
        with open(data_file(), encoding="utf-8") as data:
            return json.load(data).get("qada_counter." + member)
    except (OSError, ValueError):
        return None


def wait_for(condition, what, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"{what} within {timeout} s")


class App:
    """The program, started as Explorer starts it: by its path, its folder the
    working one."""

    def __init__(self, exe=None):
        exe = exe or os.path.join(FOLDER, EXE_NAME)
        self.process = subprocess.Popen([WINE, exe], env=ENV, cwd=os.path.dirname(exe) if os.path.isabs(exe) else None,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def alive(self):
        return self.process.poll() is None

    def wait(self, timeout=30):
        return self.process.wait(timeout=timeout)

    def kill(self):
        if self.alive():
            self.process.kill()
            self.process.wait()

    def shown(self, what="the window never showed its screen"):
        """The window, once it shows its screen."""
        window = self.window()
        wait_for(lambda: drawn(window), what)
        return window

    def window(self, timeout=60):
        def found():
            check(self.alive(), f"the program ended while starting (status {self.process.returncode})")
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{PRODUCT}$"],
                                 capture_output=True, text=True).stdout.split()
            return out[0] if out else None
        return wait_for(found, "the window did not appear", timeout)


def keys(window, *names):
    """Keys typed on the window once it is in front, through the X server, so
    that the window manager sees its own (Alt+F4) as a person's would be."""
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=10)
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True, timeout=10)
        time.sleep(0.15)


# --- The screen, read from the X server -----------------------------------------

def screenshot():
    """The whole screen as (width, height, rows of RGB bytes), from xwd."""
    raw = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True, timeout=30).stdout
    fields = struct.unpack(">25I", raw[:100])
    header_size, _, _, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
    check(bits_per_pixel in (24, 32), f"the screen has {bits_per_pixel} bits a pixel")
    step = bits_per_pixel // 8
    pixels = raw[header_size + 12 * ncolors:]
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        blue, green, red = (line[0::step], line[1::step], line[2::step]) if byte_order == 0 else \
            (line[step - 1::step], line[step - 2::step], line[step - 3::step])
        row = bytearray(width * 3)
        row[0::3], row[1::3], row[2::3] = red, green, blue
        rows.append(bytes(row))
    return width, height, rows


def window_box(window):
    """Where the window's client area is on the screen (xdotool's geometry
    is off by the decoration under openbox)."""
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    values = {key.strip(): int(value) for key, value in
              (line.split(":", 1) for line in out.splitlines() if ":" in line)
              if key.strip() in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
            values["Height"])


def drawn(window):
    """Whether the window shows its screen: mostly the surface colour, with
    text and cards on it (a blank or black window has one colour)."""
    _, _, rows = screenshot()
    x, y, width, height = window_box(window)
    colours = {}
    for row in rows[y:y + height:4]:
        for i in range(x * 3, (x + width) * 3, 12):
            colour = tuple(row[i:i + 3])
            colours[colour] = colours.get(colour, 0) + 1
    total = sum(colours.values())
    return total > 0 and colours.get(BACKGROUND, 0) > total * 0.3 and len(colours) > 20


def save_png(path, window=None):
    width, height, rows = screenshot()
    if window:
        x, y, w, h = window_box(window)
        rows = [row[x * 3:(x + w) * 3] for row in rows[y:y + h]]
        width, height = w, h
    raw = b"".join(b"\0" + row for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# --- The tests ---------------------------------------------------------------------

def press_fajr(window):
    """Marks one Fajr done by keyboard: Tab goes through Manual Entry, Smart
    Calculator, View Analytics and Fajr's edit button to Fajr's Select."""
    keys(window, *["Tab"] * 5, "space")


def pressed_and_shown(window):
    """Presses Fajr's Select and waits until the window shows it (the count
    and the message change what is drawn)."""
    before = screenshot()[2]
    press_fajr(window)
    wait_for(lambda: screenshot()[2] != before, "the press changed nothing on the screen")


def test_first_frame_and_a_press_on_disk():
    seed(5)
    app = App()
    try:
        window = app.shown()
        if SCREENSHOTS:
            save_png(os.path.join(SCREENSHOTS, "windows-home.png"), window)
        press_fajr(window)
        wait_for(lambda: stored() == 4, f"the press never reached {data_file()} (it holds {stored()})")
        check(stored("prayer_Dhuhr") == 5, "a press on Fajr changed Dhuhr")
        # Back from Fajr's Select past its edit button and View Analytics to
        # Smart Calculator, which opens over the whole window.
        before = screenshot()[2]
        keys(window, "shift+Tab", "shift+Tab", "shift+Tab", "space")
        wait_for(lambda: app.alive() and drawn(window) and screenshot()[2] != before,
                 "the calculator did not open" if app.alive() else "the program ended when the calculator opened")
        time.sleep(1)  # the calculator's opening transition
        check(app.alive(), "the program ended while the calculator opened")
        if SCREENSHOTS:
            save_png(os.path.join(SCREENSHOTS, "windows-calculator.png"), window)
    finally:
        app.kill()


def test_arabic_draws_right_to_left():
    seed(5, language="ar")
    app = App()
    try:
        window = app.shown("the window never showed its screen in Arabic")
        if SCREENSHOTS:
            save_png(os.path.join(SCREENSHOTS, "windows-home-ar.png"), window)
        # Mirrored: the menu button, at the end of the top bar, is at the
        # window's left. Its three dots are the only light pixels up there.
        x, y, width, _ = window_box(window)
        _, _, rows = screenshot()
        bar = rows[y + 10:y + 60]
        light = [i // 3 - x for row in bar for i in range(x * 3, (x + width) * 3, 3) if row[i] > 180]
        check(light and max(light) < width // 4, f"the menu button is not at the left (light pixels at {light[:5]}...)")
    finally:
        app.kill()


def test_close_by_the_window_manager_keeps_a_press():
    seed(5)
    app = App()
    try:
        window = app.shown()
        pressed_and_shown(window)
        keys(window, "alt+F4")
        try:
            wait_for(lambda: not app.alive(), "the program did not end when its window was closed")
        except Failure as failure:
            shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{PRODUCT}$"],
                                   capture_output=True, text=True).stdout.split()
            raise Failure(f"{failure} (the window is {'still shown' if shown else 'gone'})") from None
        check(app.process.returncode == 0, f"closing ended the program with status {app.process.returncode}")
        check(stored() == 4, f"the press made just before closing was lost ({stored()})")
    finally:
        app.kill()


def test_the_end_of_the_session_keeps_a_press():
    seed(5)
    app = App()
    try:
        window = app.shown()
        pressed_and_shown(window)  # its write may still be on its way
        # Windows asks every program (WM_QUERYENDSESSION), then tells it the
        # session ends (WM_ENDSESSION); after that the process may be ended at once.
        wine("wineboot", "--end-session", "--shutdown")
        wait_for(lambda: not app.alive(), "the program outlived the session", 30)
    finally:
        app.kill()  # nothing left running when a step above fails
    folder = os.path.dirname(data_file())
    check(stored() == 4, f"the press made just before the session ended was lost ({stored()}; the folder holds "
                         f"{sorted(os.listdir(folder))})")
    # The next start runs as the first: nothing was left held.
    second = App()
    try:
        window = second.shown("the window never showed its screen after the session's end")
        press_fajr(window)
        wait_for(lambda: stored() == 3, "the start after the session's end could not write")
    finally:
        second.kill()


def test_a_second_start_hands_over_and_brings_the_first_forward():
    seed(5)
    first = App()
    try:
        window = first.shown()
        subprocess.run(["xdotool", "windowminimize", "--sync", window], check=True, timeout=10)
        second = App()
        status = second.wait(30)
        check(status == 0, f"the second start ended with status {status}")
        check(first.alive(), "the first window ended")
        wait_for(lambda: subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                                        text=True).stdout.strip() == window,
                 "the first window did not come to the front", 10)
        # The first still writes: the second never took the data.
        press_fajr(window)
        wait_for(lambda: stored() == 4, "the first window's press did not reach the disk")
    finally:
        first.kill()


def test_a_killed_holders_lock_is_taken_over():
    seed(5)
    for round_number in range(3):
        app = App()
        try:
            app.shown()
        finally:
            app.kill()  # no chance to let go of anything
        # Wine gives small process ids again; the next start may get the same.
        app = App()
        try:
            window = app.shown()
            press_fajr(window)
            wait_for(lambda: stored() == 4 - round_number,
                     f"round {round_number + 1}: the start after a killed holder could not write (read-only?)")
        finally:
            app.kill()


def installed_folder():
    return os.path.join(user_folder(), "AppData", "Local", "Programs", PRODUCT)


def shortcut():
    return os.path.join(user_folder(), "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                        PRODUCT + ".lnk")


def shortcut_target():
    """The program the Start-menu entry starts: the link's local base path."""
    with open(shortcut(), "rb") as link:
        data = link.read()
    found = re.search(rb"[A-Za-z]:\\[^\x00]*?" + re.escape(EXE_NAME.encode()), data)
    check(found is not None, "the shortcut names no program")
    return found.group(0).decode("latin-1")


def uninstaller_copy_running():
    """NSIS's uninstaller copies itself to %TEMP%\\~nsuA.tmp and runs the copy."""
    return subprocess.run(["pgrep", "-f", r"~nsu.*\.tmp"], capture_output=True).returncode == 0


def registry_has_uninstall_entry():
    key = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.qadacounter.QadaCounter"
    return wine("reg", "query", key, check_status=False).returncode == 0


def test_the_installer_installs_starts_and_uninstalls_keeping_the_data():
    seed(5)
    done = wine(INSTALLER, "/S", timeout=300, check_status=False)
    check(done.returncode == 0, f"the silent install ended with {done.returncode}")
    check(os.path.isfile(os.path.join(installed_folder(), EXE_NAME)), "the program is not installed")
    check(os.path.isfile(os.path.join(installed_folder(), "Uninstall.exe")), "no uninstaller")
    check(os.path.isfile(shortcut()), "no Start-menu entry")
    check(registry_has_uninstall_entry(), "no uninstall entry for the user")

    app = App(shortcut_target())
    try:
        window = app.shown("the installed program never showed its screen")
        press_fajr(window)
        wait_for(lambda: stored() == 4, "the installed program's press never reached the disk")
        # Not removed from under a running program. The uninstaller runs a
        # copy of itself from the temporary folder and ends at once; the copy
        # is the one that refuses.
        wine(os.path.join(installed_folder(), "Uninstall.exe"), "/S")
        wait_for(lambda: not uninstaller_copy_running(), "the uninstaller's copy did not end")
        check(os.path.isfile(os.path.join(installed_folder(), EXE_NAME)), "the program was removed while it ran")
        check(registry_has_uninstall_entry(), "the uninstall entry was removed while the program ran")
        # The installer, too, leaves a running program alone.
        again = wine(INSTALLER, "/S", timeout=300, check_status=False)
        check(again.returncode != 0, "a silent install over the running program reported success")
    finally:
        app.kill()

    uninstaller = os.path.join(installed_folder(), "Uninstall.exe")
    wine(uninstaller, "/S", timeout=300)
    wait_for(lambda: not os.path.exists(installed_folder()), "the uninstall left the program's folder", 60)
    check(not os.path.exists(shortcut()), "the uninstall left the Start-menu entry")
    check(not registry_has_uninstall_entry(), "the uninstall left its registry entry")
    check(stored() == 4, "the uninstall touched the data")


def main():
    if SCREENSHOTS:
        os.makedirs(SCREENSHOTS, exist_ok=True)
    if not os.path.exists(os.path.join(PREFIX, "system.reg")):
        os.makedirs(ENV["HOME"], exist_ok=True)
        wine("wineboot", "-i", timeout=300)
    run([
        test_first_frame_and_a_press_on_disk,
        test_arabic_draws_right_to_left,
        test_close_by_the_window_manager_keeps_a_press,
        test_the_end_of_the_session_keeps_a_press,
        test_a_second_start_hands_over_and_brings_the_first_forward,
        test_a_killed_holders_lock_is_taken_over,
        test_the_installer_installs_starts_and_uninstalls_keeping_the_data,
    ], after=lambda: subprocess.run([WINESERVER, "-k"], env=ENV, capture_output=True))


if __name__ == "__main__":
    main()
