#!/usr/bin/env python3
"""The real program in a real (virtual) window, played with a mouse as a player would.

Starts brackenwold on its own Xvfb display with SDL's disk audio driver, then: waits out the
splash, opens story 1, skips its intro, cuts the first bandage in the hand surgery with one drag,
resizes the window and cuts the second, opens the exit pop-up and answers No, opens it again and
answers Yes, and asks the program to end. The screen is read back after each move and must show what
the move should have changed; the mixed sound must not be silence; the program must end cleanly.

usage: window_road.py PROGRAM [--keep DIR]
"""

import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

DESIGN_W, DESIGN_H = 768.0, 1024.0


class Failure(Exception):
    pass


def run(*args, env=None, check=True):
    done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=60)
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(args)}: {done.stderr.strip() or done.returncode}")
    return done.stdout


class Screen:
    """One X display: where the window is, and what is on it."""

    def __init__(self, env, window, folder):
        self.env = env
        self.window = window
        self.folder = folder
        self.shots = 0

    def xdotool(self, *args):
        return run("xdotool", *args, env=self.env)

    def geometry(self):
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", self.window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def to_pixel(self, design):
        """A design point (y up from the bottom) as a screen pixel (y down)."""
        x, y, w, h = self.geometry()
        return (round(x + design[0] / DESIGN_W * w), round(y + (DESIGN_H - design[1]) / DESIGN_H * h))

    def capture(self):
        """The window's pixels, as (width, height, rgb bytes)."""
        data = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, timeout=60).stdout
        if not data.startswith(b"P6"):
            raise Failure("could not read the window back")
        fields = []
        at = 2
        while len(fields) < 3:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(int(data[at:end]))
            at = end
        width, height, _ = fields
        self.shots += 1
        with open(os.path.join(self.folder, f"screen-{self.shots:02d}.ppm"), "wb") as f:
            f.write(data)
        return width, height, data[at + 1:]

    def mean_colour(self, picture, design_box):
        """The average colour of a box given in design units (left, bottom, right, top)."""
        width, height, rgb = picture
        left = int(design_box[0] / DESIGN_W * width)
        right = int(design_box[2] / DESIGN_W * width)
        top = int((DESIGN_H - design_box[3]) / DESIGN_H * height)
        bottom = int((DESIGN_H - design_box[1]) / DESIGN_H * height)
        totals = [0, 0, 0]
        count = 0
        for row in range(max(top, 0), min(bottom, height)):
            base = row * width * 3
            for column in range(max(left, 0), min(right, width), 2):
                at = base + column * 3
                totals[0] += rgb[at]
                totals[1] += rgb[at + 1]
                totals[2] += rgb[at + 2]
                count += 1
        if count == 0:
            raise Failure(f"box {design_box} lies outside a {width}x{height} window")
        return tuple(t / count for t in totals)

    def click(self, design):
        self.xdotool("mousemove", *map(str, self.to_pixel(design)))
        time.sleep(0.1)
        self.xdotool("click", "1")

    def drag(self, start, end, steps=24):
        self.xdotool("mousemove", *map(str, self.to_pixel(start)))
        time.sleep(0.1)
        self.xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            t = i / steps
            point = (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
            self.xdotool("mousemove", *map(str, self.to_pixel(point)))
            time.sleep(0.03)
        time.sleep(0.2)
        self.xdotool("mouseup", "1")

    def key(self, name):
        self.xdotool("key", "--window", self.window, name)


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5


def expect_change(screen, before, box, what, least=40.0):
    after = screen.capture()
    moved = distance(screen.mean_colour(before, box), screen.mean_colour(after, box))
    print(f"  {what}: the colour there moved by {moved:.0f}")
    if moved < least:
        raise Failure(f"{what}: nothing changed on the screen (moved {moved:.0f}, wanted {least:.0f})")
    return after



def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return number
    raise Failure("no free X display number")


def wait_for(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    raise Failure(f"timed out waiting for {what}")


def audio_peak(path):
    """The loudest sample in SDL's disk audio file (signed 16-bit or 32-bit float, by size)."""
    with open(path, "rb") as f:
        data = f.read()
    if not data:
        return 0.0
    # The mixer asks for floats where it can; its peak is at most about 1.
    floats = struct.unpack(f"<{len(data) // 4}f", data[: len(data) // 4 * 4])
    finite = [abs(v) for v in floats if v == v and abs(v) <= 4.0]
    if finite and len(finite) > len(floats) * 0.99:
        return max(finite)
    shorts = struct.unpack(f"<{len(data) // 2}h", data[: len(data) // 2 * 2])
    return max(abs(v) for v in shorts) / 32768.0


def play(program, folder):
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{display}"), 10, "the X server")
        env = dict(os.environ)
        for name in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        audio = os.path.join(folder, "mixed.raw")
        env.update({"DISPLAY": f":{display}", "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": audio,
                    "XDG_DATA_HOME": os.path.join(folder, "data"), "HOME": folder})
        log = open(os.path.join(folder, "program.log"), "w")
        game = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
        window = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name", "Brackenwold",
                                      env=env, check=False).split(), 20, "the game's window")[0]
        screen = Screen(env, window, folder)
        x, y, w, h = screen.geometry()
        print(f"window {w}x{h} at ({x}, {y})")
        if abs(w / h - 0.75) > 0.02:
            raise Failure(f"the window is {w}x{h}, not 3:4")

        # Splash, then the story cards roll in and come to rest.
        time.sleep(16)
        stories = screen.capture()
        print("story select up; opening story 1")
        screen.click((190, 200))
        time.sleep(3)
        intro = expect_change(screen, stories, (0, 300, 768, 1024), "the story intro", least=30)
        screen.click((712, 175))  # skip
        time.sleep(8)
        hand = expect_change(screen, intro, (100, 300, 700, 900), "the hand surgery", least=30)

        # One drag of the scissors from the panel to the first cut: the upper bandage falls away.
        upper_bandage = (300, 494, 520, 554)  # where the upper strip lies alone over the palm
        screen.drag((396, 94), (438, 599))
        time.sleep(4)
        expect_change(screen, hand, upper_bandage, "the first cut", least=30)

        # The same in a window of another size: the second cut takes the lower bandage.
        screen.xdotool("windowsize", window, "480", "640")
        time.sleep(1.5)
        x, y, w, h = screen.geometry()
        print(f"window resized to {w}x{h}")
        if (w, h) != (480, 640):
            raise Failure(f"the window did not take its new size ({w}x{h})")
        resized = screen.capture()
        lower_bandage = (220, 290, 420, 420)
        time.sleep(3)  # the scissors come back to the panel
        screen.drag((396, 94), (286, 488))
        time.sleep(4)
        expect_change(screen, resized, lower_bandage, "the second cut", least=30)

        # Escape opens the exit pop-up; No closes it and the treatment goes on.
        before_popup = screen.capture()
        pop_up = (100, 250, 660, 420)  # the card of the pop-up
        screen.key("Escape")
        time.sleep(1.5)
        opened = expect_change(screen, before_popup, pop_up, "the exit pop-up")
        screen.click((636, 90))  # No
        time.sleep(1.5)
        expect_change(screen, opened, pop_up, "No closes the pop-up")
        # Escape and Yes lead back to the story select.
        screen.key("Escape")
        time.sleep(1.5)
        screen.click((132, 90))  # Yes
        time.sleep(3)
        back = screen.capture()
        stories_again = screen.mean_colour(back, (0, 0, 768, 1024))
        if distance(stories_again, screen.mean_colour(stories, (0, 0, 768, 1024))) > 25:
            raise Failure("Yes did not lead back to the story select")
        print("  back at the story select")

        # The desktop asks the program to end, as it does at log-out: it ends cleanly.
        game.send_signal(signal.SIGTERM)
        code = game.wait(timeout=15)
        game = None
        if code != 0:
            raise Failure(f"the program ended with status {code}")
        peak = audio_peak(audio)
        print(f"mixed sound peaks at {peak:.3f} of full scale")
        if peak < 0.01:
            raise Failure("no sound was mixed")
    finally:
        if game is not None:
            game.send_signal(signal.SIGTERM)
            try:
                game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.kill()
        xvfb.terminate()
        xvfb.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--keep", help="leave the log, screens and sound in this folder")
    args = parser.parse_args()
    folder = args.keep or tempfile.mkdtemp(prefix="window-road-")
    os.makedirs(folder, exist_ok=True)
    try:
        play(os.path.abspath(args.program), folder)
    except Failure as failure:
        print(f"FAILED: {failure}")
        log = os.path.join(folder, "program.log")
        if os.path.exists(log):
            print("program said:\n" + open(log).read()[-2000:])
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)
    print("the window road is clear")
    return 0


if __name__ == "__main__":
    sys.exit(main())
