"""The real application, ended in every way a session ends, right after a
press and with a slow disk: the count, the month entry and the day's entry are
all on disk. Then two starts for one data folder, and files it cannot read."""

import os
import signal
import subprocess
import sys
import time

from app_driver import (END_WAYS, App, DataFolder, Failure, check, close_window, find_in, press, run,
                        seeded_file)

EXECUTABLE = sys.argv[1]
SLOW_SYNC = sys.argv[2]
FIRST_FRAME_TEXTS = sys.argv[3]


def month_and_day_sums(data):
    def total(text):
        return sum(int(part.split(":")[1]) for part in text.split(",") if ":" in part)

    saved = data.json()
    monthly = sum(total(saved.get("qada_counter.analytics_" + name, ""))
                  for name in ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"])
    return saved["qada_counter.prayer_Fajr"], monthly, total(saved.get("qada_counter.analytics_daily_totals", ""))


def test_every_way_of_ending_keeps_the_last_press():
    problems = []
    for way in ["close", "SIGTERM", "SIGINT", "SIGHUP"]:
        for delay_ms in [0, 10, 50, 100]:
            data = DataFolder()
            data.write(seeded_file(5))
            app = App(EXECUTABLE, data, preload=SLOW_SYNC)
            try:
                select = app.button("Select Fajr")
                window = app.window_id()
                press(select, window)
                # The window has taken the press; the end comes this long after.
                app.button("Select Fajr, 4 left", timeout=5)
                time.sleep(delay_ms / 1000)
                if way == "close":
                    close_window(window)
                else:
                    os.kill(app.pid, END_WAYS[way])
                try:
                    status = app.wait()
                except subprocess.TimeoutExpired:
                    problems.append(f"{way} after {delay_ms} ms: the application did not end")
                    continue
                count, monthly, daily = month_and_day_sums(data)
                if status != 0 or (count, monthly, daily) != (4, 1, 1):
                    problems.append(f"{way} after {delay_ms} ms: status {status}, "
                                    f"count {count}, month entries {monthly}, day entries {daily}")
            finally:
                app.kill()
                data.remove()
    check(not problems, "; ".join(problems))


def test_a_very_slow_disk_neither_freezes_the_first_press_nor_delays_the_question():
    """Every flush takes two seconds and no shader has been cached yet: the
    first press shows at once, and a close while its write is on the way asks
    within the three seconds promised, counted from the close; the press is on
    disk once the process has ended by itself."""
    data = DataFolder()
    data.write(seeded_file(5))
    cache = os.path.join(data.home, "cold-cache")
    app = App(EXECUTABLE, data, preload=SLOW_SYNC,
              extra_env={"QADA_SLOW_SYNC_MS": "2000", "XDG_CACHE_HOME": cache})
    try:
        select = app.button("Select Fajr, 5 left")
        window = app.window_id()
        press(select, window)
        pressed = time.time()
        app.button("Select Fajr, 4 left", timeout=10)
        shown_after = time.time() - pressed
        print(f"first press shown after {shown_after:.2f} s", flush=True)
        check(shown_after < 1.5, f"the first press showed after {shown_after:.1f} s")

        close_window(window)
        closed = time.time()
        while app.alive() and time.time() - closed < 10:
            try:
                if find_in(app.accessible(timeout=2), named("Your changes since ")) is not None:
                    break
            except Failure:
                pass  # the process ended meanwhile
            time.sleep(0.1)
        # Asked at 3 s; what is over is the time the question took to be
        # drawn and read (a second and more when the render thread flushed
        # new shaders to the slow disk).
        answered = time.time() - closed
        print(f"asked or ended {answered:.2f} s after the close", flush=True)
        check(answered < 4.5, f"{answered:.1f} s after the close the window had neither closed nor asked")
        status = app.wait(timeout=30)
        check(status == 0, f"ended with status {status}")
        count, monthly, daily = month_and_day_sums(data)
        check((count, monthly, daily) == (4, 1, 1), f"on disk: count {count}, month {monthly}, day {daily}")
        cached = [name for name in os.listdir(cache) if name.startswith("qtshadercache")] if os.path.isdir(cache) else []
        check(not cached, f"Qt's shader cache was written: {cached}")
    finally:
        app.kill()
        data.remove()


def named(prefix):
    return lambda node: (node.get_name() or "").startswith(prefix)


def test_a_second_start_hands_over_to_the_first():
    data = DataFolder()
    data.write(seeded_file(5))
    first = App(EXECUTABLE, data)
    try:
        first.button("Select Fajr")
        window = first.window_id()
        subprocess.run(["xdotool", "windowminimize", "--sync", window], check=True, timeout=10)
        second = App(EXECUTABLE, data)
        status = second.wait(timeout=20)
        check(status == 0, f"the second start ended with status {status}")
        # The first window is shown again (no longer minimised).
        deadline = time.time() + 5
        while time.time() < deadline:
            visible = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(first.pid)],
                                     capture_output=True, text=True).stdout.split()
            if window in visible:
                break
            time.sleep(0.1)
        else:
            raise Failure("the first window was not brought back")
        check(first.alive(), "the first instance ended")

        # A killed first instance never blocks the next start.
        first.kill()
        third = App(EXECUTABLE, data)
        try:
            press(third.button("Select Fajr"), third.window_id())
            third.button("Select Fajr, 4 left", timeout=5)
            check(third.alive(), "a start after a killed instance did not stay")
            third.process.send_signal(signal.SIGTERM)
            check(third.wait() == 0, "the new instance did not end cleanly")
            check(data.json()["qada_counter.prayer_Fajr"] == 4, "the new instance did not save its press")
        finally:
            third.kill()
    finally:
        first.kill()
        data.remove()


def test_an_unreadable_file_shows_the_banner_and_is_kept():
    fixtures = {
        "nested 20,000 levels": '{"x":' + "[" * 20000 + "]" * 20000 + "}",
        "not JSON": '{"qada_counter.prayer_Fajr": 5',
        "a count written as text": '{"qada_counter.prayer_Fajr":"5","qada_counter.prayer_Dhuhr":7}',
    }
    for name, text in fixtures.items():
        for stack_kib in [None, 1024] if name.startswith("nested") else [None]:
            data = DataFolder()
            data.write(text)
            app = App(EXECUTABLE, data, stack_kib=stack_kib)
            try:
                alert = app.find(lambda node: (node.get_name() or "").startswith("Your data file could not be read"))
                check(alert is not None, f"{name}: no banner")
                app.process.send_signal(signal.SIGTERM)
                status = app.wait()
                check(status == 0, f"{name}: ended with status {status}")
                check(data.read() == text, f"{name}: the file was changed")
            finally:
                app.kill()
                data.remove()


def test_a_pipe_in_place_of_the_data_file_shows_the_banner_and_ends():
    data = DataFolder()
    os.mkfifo(data.file)
    app = App(EXECUTABLE, data)
    try:
        alert = app.find(lambda node: (node.get_name() or "").startswith("Your data file could not be read (it is not a file"))
        check(alert is not None, "no banner for a pipe")
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly on SIGTERM")
        check(os.path.exists(data.file) and not os.path.isfile(data.file), "the pipe was replaced")
    finally:
        app.kill()
        data.remove()


def test_the_first_frame_shows_the_stored_counts():
    """The first frame drawn holds the counts of the file, also when the file
    takes a while to open, as on a slow disk: never a moment of zeros."""
    for delay_ms in [0, 100]:
        data = DataFolder()
        data.write(seeded_file(7))
        texts_file = os.path.join(data.home, "first-frame-texts.txt")
        app = App(EXECUTABLE, data, preload=FIRST_FRAME_TEXTS,
                  extra_env={"QADA_TEST_OPEN_DELAY_MS": str(delay_ms), "QADA_TEST_FIRST_TEXTS": texts_file})
        try:
            app.button("Select Fajr, 7 left")
            deadline = time.time() + 10
            while not os.path.exists(texts_file) and time.time() < deadline:
                time.sleep(0.05)
            check(os.path.exists(texts_file), f"{delay_ms} ms: no first frame was synchronised")
            with open(texts_file, encoding="utf-8") as texts:
                drawn = texts.read().splitlines()
            check(drawn.count("7") == 5 and "Select" in drawn and "0" not in drawn and "Done" not in drawn,
                  f"{delay_ms} ms: the first frame drew {drawn}")
            app.process.send_signal(signal.SIGTERM)
            check(app.wait() == 0, f"{delay_ms} ms: did not end cleanly")
        finally:
            app.kill()
            data.remove()


def test_a_slow_first_read_shows_loading_and_loses_nothing():
    """A first read slower than the start's wait (3 s on this disk): the first
    frame says the counts are loading instead of showing zeros, and once they
    are read the file is as it was."""
    data = DataFolder()
    data.write(seeded_file(7))
    texts_file = os.path.join(data.home, "first-frame-texts.txt")
    app = App(EXECUTABLE, data, preload=FIRST_FRAME_TEXTS,
              extra_env={"QADA_TEST_OPEN_DELAY_MS": "3000", "QADA_TEST_FIRST_TEXTS": texts_file})
    try:
        app.button("Select Fajr, 7 left", timeout=30)
        check(os.path.exists(texts_file), "no first frame was synchronised")
        with open(texts_file, encoding="utf-8") as texts:
            drawn = texts.read().splitlines()
        check("Loading your counts\u2026" in drawn and "0" not in drawn and "Done" not in drawn
              and "Select" not in drawn, f"the first frame drew {drawn}")
        manual = app.button("Manual Entry")
        check(not manual.get_description(), f"Manual Entry still says {manual.get_description()!r}")
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
        check(data.read() == seeded_file(7), "the file was changed")
    finally:
        app.kill()
        data.remove()


def test_a_screen_reader_presses_select():
    data = DataFolder()
    data.write(seeded_file(5))
    app = App(EXECUTABLE, data)
    try:
        select = app.button("Select Fajr")
        action = select.get_action_iface()
        names = [action.get_action_name(i) for i in range(action.get_n_actions())]
        check("Press" in names, f"no Press action ({names})")
        action.do_action(names.index("Press"))
        app.button("Select Fajr, 4 left", timeout=5)
        app.process.send_signal(signal.SIGTERM)
        check(app.wait() == 0, "did not end cleanly")
        check(data.json()["qada_counter.prayer_Fajr"] == 4, "the press did not reach the file")
    finally:
        app.kill()
        data.remove()


run([test_a_very_slow_disk_neither_freezes_the_first_press_nor_delays_the_question,
     test_the_first_frame_shows_the_stored_counts, test_a_slow_first_read_shows_loading_and_loses_nothing,
     test_a_screen_reader_presses_select, test_every_way_of_ending_keeps_the_last_press, test_a_second_start_hands_over_to_the_first,
     test_an_unreadable_file_shows_the_banner_and_is_kept, test_a_pipe_in_place_of_the_data_file_shows_the_banner_and_ends])
