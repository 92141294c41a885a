"""The window on a 1920 x 1080 screen: at 150 % it fits, questionnaire
included; closed at a size and place, it opens there again."""

import signal
import subprocess
import sys
import time

from app_driver import App, Atspi, DataFolder, check, close_window, extents, press, run, seeded_file

EXECUTABLE = sys.argv[1]
SCREEN = (1920, 1080)


def geometry(window):
    """The window's client area in device pixels: x, y, width, height."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
                         check=True).stdout
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def inside_screen(box):
    x, y, width, height = box
    return x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1]


def test_at_150_percent_the_window_and_the_questionnaire_fit():
    data = DataFolder()
    data.write(seeded_file(5))
    app = App(EXECUTABLE, data, extra_env={"QT_SCALE_FACTOR": "1.5"})
    try:
        window = app.window_id()
        app.button("Select Fajr")
        check(inside_screen(geometry(window)), f"the window {geometry(window)} is larger than the screen")
        press(app.button("Smart Calculator"), window)
        press(app.find(lambda node: (node.get_name() or "").startswith("Advanced")
                       and node.get_state_set().contains(Atspi.StateType.SHOWING)), window)
        app.find(lambda node: node.get_name() == "Step 1 of 5: Baseline Duration")
        step = app.find(lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON
                        and (node.get_name() or "").startswith("Next Step")
                        and node.get_state_set().contains(Atspi.StateType.SHOWING))
        check(inside_screen(extents(step)), f"Next Step lies at {extents(step)}, outside the screen")
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
    finally:
        app.kill()
        data.remove()


def test_the_window_opens_where_it_was_closed():
    data = DataFolder()
    data.write(seeded_file(5))
    first = App(EXECUTABLE, data)
    try:
        window = first.window_id()
        first.button("Select Fajr")
        subprocess.run(["xdotool", "windowsize", "--sync", window, "900", "650"], check=True, timeout=10)
        subprocess.run(["xdotool", "windowmove", "--sync", window, "300", "200"], check=True, timeout=10)
        deadline = time.time() + 5
        while geometry(window)[2:] != (900, 650):
            check(time.time() < deadline, f"the window did not take its new size: {geometry(window)}")
            time.sleep(0.05)
        closed_at = geometry(window)
        close_window(window)
        check(first.wait() == 0, "the window did not close cleanly")
    finally:
        first.kill()
    check("window_placement" in data.read(), "nothing of the window was kept")
    again = App(EXECUTABLE, data)
    try:
        window = again.window_id()
        again.button("Select Fajr")
        opened_at = geometry(window)
        check(opened_at[2:] == closed_at[2:], f"closed at {closed_at}, opened at {opened_at}")
        check(abs(opened_at[0] - closed_at[0]) <= 2 and abs(opened_at[1] - closed_at[1]) <= 2,
              f"closed at {closed_at}, opened at {opened_at}")
        again.process.send_signal(signal.SIGTERM)
        check(again.wait() == 0, "did not end cleanly")
    finally:
        again.kill()
        data.remove()


run([test_at_150_percent_the_window_and_the_questionnaire_fit, test_the_window_opens_where_it_was_closed])
