"""drive as a developer uses it: its options and commands, run on the real program.

The program is named by the DRIVE variable; the baked resources sit beside it."""

import os
import subprocess
import unittest

DRIVE = os.environ.get("DRIVE", "build/release/drive")
FRAME = 1 / 60


def drive(commands, *args):
    """Runs drive on `commands` (one a line) and gives its status and its lines."""
    done = subprocess.run([DRIVE, *args], input="\n".join(commands) + "\n", capture_output=True, text=True,
                          timeout=300)
    return done.returncode, done.stdout.splitlines()


def events(lines, kind):
    """(seconds, name) of each event of `kind`."""
    found = []
    for line in lines:
        fields = line.split("\t")
        if len(fields) == 3 and fields[1] == kind:
            found.append((float(fields[0]), fields[2]))
    return found


def shown(lines, picture):
    """How many nodes showing `picture` are visible, as `nodes` prints them."""
    return sum(1 for line in lines if line.startswith(picture + "\t") and line.endswith("\t1"))


def baked_length(name):
    """A sound's length in seconds, as the bake wrote it down."""
    with open(os.path.join(os.path.dirname(DRIVE), "Resources", "manifest.txt")) as manifest:
        for line in manifest:
            file, facts = line.rstrip("\n").split("\t")
            if file == name:
                return int(facts.split()[1]) / 44100
    raise KeyError(name)


class Commands(unittest.TestCase):
    def test_a_coordinate_or_time_that_is_no_finite_number_is_a_bad_command(self):
        for command in ("down nan 500", "down 300 inf", "move -inf 2", "wait nan", "wait inf", "down 1e999 5"):
            with self.subTest(command=command):
                status, lines = drive(["down 300 300", command, "nodes"], "Hand_Surgery")
                self.assertEqual(status, 2)
                self.assertTrue(lines[-1].startswith("error: "), lines[-1])

    def test_a_sound_that_plays_once_stops_when_its_length_has_run_out(self):
        status, lines = drive(["wait 3"], "Hand_Surgery")
        self.assertEqual(status, 0)
        played = [t for t, name in events(lines, "play") if name == "tool_aayu.mp3"]
        stopped = [t for t, name in events(lines, "stop") if name == "tool_aayu.mp3"]
        self.assertEqual(len(played), 1)
        self.assertEqual(len(stopped), 1)
        # It starts at the commit of the step after the one that asked for it.
        self.assertAlmostEqual(stopped[0] - played[0], baked_length("tool_aayu.mp3"), delta=2 * FRAME)

    def test_the_reward_callbacks_reach_the_game_as_the_phone_sends_them(self):
        # Reported before the story select is built, a loaded video shows the locks of stories 3 to 9.
        scroll = ["down 600 250"] + [f"move {x} 250" for x in range(590, 249, -10)] + ["up", "wait 2"]
        to_stories = ["wait 14"] + scroll
        _, unloaded = drive(to_stories + ["nodes"], "Loding_Screen_Vantoro")
        self.assertEqual(shown(unloaded, "Level_Lock.png"), 0)
        status, loaded = drive(["reward failed", "reward loaded"] + to_stories + ["nodes"], "Loding_Screen_Vantoro")
        self.assertEqual(status, 0)
        self.assertEqual(shown(loaded, "Level_Lock.png"), 7)
        # Story 3's play button, then the pop-up's Watch; the video, once earned, opens story 3.
        play3 = [line.split("\t") for line in loaded if line.startswith("Storyplay.png\t")][2]
        watch = [f"down {play3[1]} {play3[2]}", "up", "wait 0.5", "down 384 374", "up", "wait 0.5"]
        status, lines = drive(["reward loaded"] + to_stories + watch + ["reward earned", "nodes"],
                              "Loding_Screen_Vantoro")
        self.assertEqual(status, 0)
        self.assertIn("RewardVideoAD", [name for _, name in events(lines, "host")])
        self.assertEqual(shown(lines, "Level_Lock.png"), 6)

        status, lines = drive(["reward watched"], "MainStory")
        self.assertEqual(status, 2)
        self.assertTrue(lines[-1].startswith("error: "))

    def test_a_second_run_may_ask_for_a_rating_and_the_level_number_chooses_the_next_surgery(self):
        for args, rating in ((["--levelno", "3"], False), (["--second-run", "--levelno", "3"], True)):
            with self.subTest(args=args):
                status, lines = drive(["wait 7"], *args, "loading_screen")
                self.assertEqual(status, 0)
                self.assertEqual("Review_Popup" in [name for _, name in events(lines, "host")], rating)
                self.assertEqual(events(lines, "scene")[-1][1], "Shoulder_surgery")

    def test_the_story_number_chooses_the_intro_and_the_surgery_its_skip_button_opens(self):
        skip = ["wait 1", "down 714 189", "up", "wait 1"]
        for args, surgery in (([], "Hand_Surgery"), (["--story", "4"], "Back_Surgery")):
            with self.subTest(args=args):
                status, lines = drive(skip, *args, "StoryPart")
                self.assertEqual(status, 0)
                self.assertEqual(events(lines, "scene")[-1][1], surgery)
        status, lines = drive([], "--story", "four", "StoryPart")
        self.assertEqual(status, 2)
        self.assertIn('error: bad story number "four"', lines)


class Playing(unittest.TestCase):
    def test_mischief_under_a_seed_is_printed_and_repeats(self):
        status, first = drive(["play"], "--mischief", "3", "Hand_Surgery")
        self.assertEqual(status, 0)
        self.assertEqual(first[-1], "finished")
        tricks = events(first, "mischief")
        self.assertGreater(len(tricks), 5)
        self.assertEqual(drive(["play"], "--mischief", "3", "Hand_Surgery")[1], first)
        self.assertNotEqual(events(drive(["play"], "--mischief", "4", "Hand_Surgery")[1], "mischief"), tricks)
        self.assertEqual(events(drive(["play"], "Hand_Surgery")[1], "mischief"), [])

    def test_a_trace_shows_every_gesture_and_repeats_byte_for_byte(self):
        status, first = drive(["trace"], "--mischief", "7", "Shoulder_surgery")
        self.assertEqual(status, 0)
        self.assertEqual(first[-1], "finished")
        gestures = [line for line in first if line.startswith("gesture\t")]
        self.assertGreater(len(gestures), 20)
        self.assertEqual([int(g.split("\t")[1]) for g in gestures], list(range(1, len(gestures) + 1)))
        after_first = first[first.index(gestures[0]) + 1]
        self.assertEqual(len(after_first.split("\t")), 8, after_first)
        self.assertEqual(drive(["trace"], "--mischief", "7", "Shoulder_surgery")[1], first)


if __name__ == "__main__":
    unittest.main()
