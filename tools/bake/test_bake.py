"""The baker's faults and guarantees, each on a tiny tree of sources."""

import math
import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest

import bake

SHEET = """<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     xmlns:bw="https://brackenwold.example/sheet" width="100" height="50">
  <?xml-stylesheet href="../../common/palette.css" type="text/css"?>
  {body}
</svg>"""
DOT = '<g id="{id}" bw:picture="{name}" bw:box="{x} 0 20 20"><circle cx="{cx}" cy="10" r="8" class="red"/></g>'
CLICK = """sound: click.mp3
  role: effect
  at 0: synth 0.05 sine 1000 -> fade 0 0.05 0.04
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.src = os.path.join(self.dir, "Resources")
        self.out = os.path.join(self.dir, "out")
        self.write("common/palette.css", ".red { fill: #d04040; }\n")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, rel, text):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text) if not text.startswith("<") else text)
        return path

    def sheet(self, rel, *groups):
        return self.write(rel, SHEET.format(body="\n  ".join(groups)))

    def dot(self, ident, name, x=0):
        return DOT.format(id=ident, name=name, x=x, cx=x + 10)

    def bake(self):
        return bake.bake(self.src, self.out, workers=2, quiet=True)

    def baked(self):
        return sorted(n for n in os.listdir(self.out) if not n.startswith(".")) if os.path.isdir(self.out) else []

    def assertFails(self, source, words):
        errors = self.bake()
        self.assertEqual(len(errors), 1, errors)
        self.assertIn(source, errors[0])
        self.assertIn(words, errors[0])

    def test_sheet_pictures_render_cropped_with_palette_and_case_twins_share_a_recipe(self):
        self.sheet("hand/pictures/dots.svg", self.dot("a", "dot a.png"), self.dot("b", "mark)b..png", 40),
                   '<g id="c" bw:picture="clear.png" bw:box="70 0 10 10" bw:clear="true"/>')
        self.write("common/sounds/t.txt", CLICK.replace("click.mp3", "Click.mp3, click.mp3"))
        self.assertEqual(self.bake(), [])
        self.assertEqual(self.baked(), ["Click.mp3", "clear.png", "click.mp3", "dot a.png", "manifest.txt",
                                        "mark)b..png"])
        with open(os.path.join(self.out, "dot a.png"), "rb") as f:
            width, height, rows = bake.sheets.png_rows(f.read())
        self.assertEqual((width, height), (20, 20))
        self.assertEqual(rows[10][40:44], bytes([0xD0, 0x40, 0x40, 0xFF]))  # the palette's red, inlined
        with open(os.path.join(self.out, "manifest.txt")) as f:
            manifest = f.read()
        self.assertIn("clear.png\tclear\n", manifest)
        self.assertIn("click.mp3\teffect ", manifest)

    def test_incremental_bake_redoes_only_what_changed_and_drops_what_is_gone(self):
        self.sheet("a/pictures/one.svg", self.dot("a", "a.png"))
        self.sheet("b/pictures/two.svg", self.dot("b", "b.png"), self.dot("c", "c.png", 40))
        self.assertEqual(self.bake(), [])
        stamp = {n: os.stat(os.path.join(self.out, n)).st_mtime_ns for n in ("a.png", "b.png")}
        self.sheet("b/pictures/two.svg", self.dot("b", "b.png", 20))
        self.assertEqual(self.bake(), [])
        self.assertEqual(os.stat(os.path.join(self.out, "a.png")).st_mtime_ns, stamp["a.png"])
        self.assertNotEqual(os.stat(os.path.join(self.out, "b.png")).st_mtime_ns, stamp["b.png"])
        self.assertNotIn("c.png", self.baked())

    def test_a_change_to_a_part_redraws_the_pictures_that_use_it_through_another_part_file(self):
        parts = SHEET.format(body='<defs><circle id="eye" r="4" fill="{}"/></defs>')
        self.write("common/parts.svg", parts.format("#102030"))
        self.write("common/rig.svg", SHEET.format(body='<defs><g id="face"><use xlink:href="parts.svg#eye" '
                                                       'x="10" y="10"/></g></defs>'))
        self.sheet("a/pictures/one.svg", '<g id="a" bw:picture="a.png" bw:box="0 0 20 20">'
                   '<use xlink:href="../../common/rig.svg#face"/></g>')
        self.assertEqual(self.bake(), [])
        self.write("common/parts.svg", parts.format("#c0ffee"))
        self.assertEqual(self.bake(), [])
        with open(os.path.join(self.out, "a.png"), "rb") as f:
            _, _, rows = bake.sheets.png_rows(f.read())
        self.assertEqual(rows[10][40:44], bytes([0xC0, 0xFF, 0xEE, 0xFF]))

    def test_faults_name_their_source_and_leave_nothing_half_written(self):
        cases = [
            ("malformed sheet", "x/pictures/bad.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g></svg>",
             "not a well-formed SVG"),
            ("bad box", "x/pictures/box.svg",
             SHEET.format(body='<g id="a" bw:picture="a.png" bw:box="0 0 20"/>'), "bad bw:box"),
            ("empty picture", "x/pictures/empty.svg",
             SHEET.format(body='<g id="a" bw:picture="a.png" bw:box="0 0 20 20"><rect width="0" height="0"/></g>'),
             "renders empty"),
            ("shared id", "x/pictures/ids.svg", SHEET.format(body=DOT.format(id="a", name="a.png", x=0, cx=10)
                                                            + DOT.format(id="a", name="b.png", x=40, cx=50)),
             "the id 'a'"),
            ("missing part", "x/pictures/part.svg",
             SHEET.format(body='<g id="a" bw:picture="a.png" bw:box="0 0 20 20">'
                               '<use xlink:href="../../common/parts.svg#eye"/></g>'), "parts.svg"),
            ("unknown recipe line", "x/sounds/s.txt", CLICK + "  loudly: yes\n", "s.txt:4"),
            ("unknown instrument", "x/sounds/s.txt", CLICK + "  at 0: note 0.2 kazoo C5\n", "unknown instrument"),
            ("loop without length", "x/sounds/s.txt", CLICK.replace("effect", "loop"), "length"),
            ("loudness out of range", "x/sounds/s.txt", CLICK + "  loudness: -3\n", "loudness runs"),
            ("silent sound", "x/sounds/s.txt", CLICK.replace("fade", "vol 0 fade"), "silent"),
            ("unknown speaker", "x/voices/v.txt", "hi.mp3 | nobody | Hello.\n", "unknown speaker"),
            ("particle without texture", "x/particles/p.plist",
             '<?xml version="1.0"?><plist version="1.0"><dict><key>texture</key><string>none.png</string>'
             "</dict></plist>", "none.png"),
        ]
        for label, rel, text, words in cases:
            with self.subTest(label):
                shutil.rmtree(self.out, ignore_errors=True)
                shutil.rmtree(os.path.join(self.src, "x"), ignore_errors=True)
                self.write(rel, text)
                self.assertFails(os.path.basename(rel), words)
                self.assertEqual([n for n in self.baked() if n != "manifest.txt"], [])
                self.assertNotIn("manifest.txt", self.baked())

    def test_names_defined_twice_or_differing_only_by_case_fail(self):
        self.sheet("a/pictures/one.svg", self.dot("a", "same.png"))
        self.sheet("b/pictures/two.svg", self.dot("b", "same.png"))
        self.assertFails("two.svg", "defined twice")
        os.remove(os.path.join(self.src, "b/pictures/two.svg"))
        self.sheet("b/pictures/two.svg", self.dot("b", "Same.png"))
        self.assertFails("two.svg", "only by case")
        os.remove(os.path.join(self.src, "b/pictures/two.svg"))
        self.sheet("a/pictures/One.svg", self.dot("b", "other.png"))
        self.assertFails("One.svg", "only by case")

    def test_a_failed_bake_keeps_the_last_good_files_whole(self):
        self.sheet("a/pictures/one.svg", self.dot("a", "a.png"))
        self.assertEqual(self.bake(), [])
        with open(os.path.join(self.out, "a.png"), "rb") as f:
            good = f.read()
        self.write("a/sounds/s.txt", CLICK.replace("fade", "vol 0 fade"))
        self.sheet("a/pictures/one.svg", self.dot("a", "a.png", 20))
        self.assertEqual(len(self.bake()), 1)
        with open(os.path.join(self.out, "a.png"), "rb") as f:
            self.assertTrue(f.read().startswith(b"\x89PNG"))
        self.assertNotIn("click.mp3", self.baked())
        self.assertTrue(good)

    def test_a_killed_bake_leaves_a_state_that_the_next_bake_completes(self):
        self.sheet("a/pictures/one.svg", self.dot("a", "a.png"), self.dot("b", "b.png", 40))
        self.write("a/sounds/s.txt", CLICK)
        self.assertEqual(self.bake(), [])
        first = {n: open(os.path.join(self.out, n), "rb").read() for n in self.baked()}
        # Killed before it saved what it had made, with a job's scratch half written.
        os.remove(os.path.join(self.out, bake.STATE, "state.json"))
        os.remove(os.path.join(self.out, "b.png"))
        stale = os.path.join(self.out, bake.STATE, "scratch-old", "job")
        os.makedirs(stale)
        with open(os.path.join(stale, "a.png"), "wb") as f:
            f.write(b"\x89PNG half")
        self.assertEqual(self.bake(), [])
        self.assertEqual({n: open(os.path.join(self.out, n), "rb").read() for n in self.baked()}, first)
        self.assertEqual(os.listdir(os.path.join(self.out, bake.STATE)), ["state.json"])

    def test_skeleton_parts_are_packed_into_one_page_for_each_skeleton(self):
        parts = SHEET.format(body=self_parts())
        self.write("common/skeletons/rig.svg", parts)
        self.write("common/skeletons/Dr..json", '{"bones":[{"name":"root"}],"slots":[{"name":"head","bone":"root",'
                   '"attachment":"head"}],"attachments":{"head":{"region":"head"}}}')
        self.write("common/skeletons/knee surgery.json", '{"bones":[{"name":"root"}]}')
        self.write("common/skeletons/skeletons.txt", "Dr..json = rig.svg\nknee surgery.json = rig.svg\n")
        self.assertEqual(self.bake(), [])
        with open(os.path.join(self.out, "Dr..atlas")) as f:
            lines = f.read().split("\n")
        self.assertEqual(lines[0], "skeleton_rig.png")
        regions = {line.split()[0]: [int(v) for v in line.split()[1:]] for line in lines[1:] if line}
        self.assertEqual(sorted(regions), ["arm", "head"])
        self.assertEqual(regions["head"][2:], [30, 40])
        with open(os.path.join(self.out, "skeleton_rig.png"), "rb") as f:
            width, height, rows = bake.sheets.png_rows(f.read())
        x, y, w, h = regions["head"]
        self.assertEqual(rows[y + h // 2][(x + w // 2) * 4 + 3], 255)  # the head sits where its line says
        self.assertIn("knee surgery.atlas", self.baked())
        # An attachment that shows a region the sheet lacks fails on the skeleton.
        self.write("common/skeletons/Dr..json", '{"bones":[{"name":"root"}],"attachments":{"hat":{"region":"hat"}}}')
        self.assertFails("Dr..json", "region 'hat'")
        for shape in ('{"bones":[1]}', '{"bones":[{"name":"root"}],"attachments":[]}'):
            with self.subTest(shape):
                self.write("common/skeletons/Dr..json", shape)
                self.assertFails("Dr..json", "malformed")

    def test_instrument_notes_sound_at_their_written_time(self):
        # Two knocks half a second apart, in groups of their own that both start late.
        path = self.write("common/sounds/late.txt", """\
            sound: late.mp3
              role: effect
              at 0.4: note 0.1 woodblock C6 110
              at 0.9: note 0.1 woodblock C6 110 -> gain -1
            """)
        with open(path) as f:
            (sound,) = bake.audio.parse_recipes(path, f.read())
        samples = bake.audio.render_recipe(sound, tempfile.mkdtemp(dir=self.dir))
        peak = max(abs(v) for v in samples)
        onsets = [i for i, v in enumerate(samples) if abs(v) > peak * 0.3]
        second = next(i for i in onsets if i > 0.25 * bake.audio.RATE)
        self.assertLess(onsets[0], 0.01 * bake.audio.RATE)
        self.assertAlmostEqual(second / bake.audio.RATE, 0.5, delta=0.02)

    def test_loudness_meets_the_reference_tone_and_levelling_reaches_each_role(self):
        rate = bake.audio.RATE
        # The loudness standard's reference: a full-scale 997 Hz sine in one channel reads -3.01 LUFS.
        # sox's shelf is not quite the standard's, which costs a few tenths here.
        tone = bake.audio.array.array("f", (math.sin(2 * math.pi * 997 * i / rate) for i in range(2 * rate)))
        self.assertAlmostEqual(bake.audio.loudness("tone", tone), -3.01, delta=0.5)
        quiet = bake.audio.array.array("f", (0.05 * v for v in tone))
        for role, target in (("voice", -18), ("effect", -20), ("loop", -25)):
            with self.subTest(role):
                _, lufs, peak = bake.audio.level("tone", quiet, role)
                self.assertAlmostEqual(lufs, target, delta=0.2)
                self.assertLess(peak, -1)

    def test_levelling_lands_on_the_target_when_the_gain_moves_a_faint_tail_past_the_gate(self):
        # A loud note, a softer one and a long faint tail, which the measure's -70 LUFS gate counts
        # in the sound as written and leaves out once it is made quieter: one pass lands half a
        # decibel loud.
        rate = bake.audio.RATE

        def tone(db, seconds):
            return [10 ** (db / 20) * math.sin(2 * math.pi * 997 * i / rate) for i in range(round(seconds * rate))]

        sound = bake.audio.array.array("f", tone(-1, 0.4) + tone(-11, 0.4) + tone(-63, 4))
        for role, target in (("effect", -20), ("loop", -25)):
            with self.subTest(role):
                _, lufs, _ = bake.audio.level("tail", sound, role)
                self.assertAlmostEqual(lufs, target, delta=0.1)
        _, lufs, _ = bake.audio.level("tail", sound, "effect", target=-27)
        self.assertAlmostEqual(lufs, -27, delta=0.1)

    def test_a_recipe_may_name_its_own_loudness(self):
        self.write("x/sounds/s.txt", """\
            sound: soft.mp3
              role: effect
              loudness: -27
              at 0: synth 0.6 sine 800 -> fade 0 0.6 0.1
            """)
        self.assertEqual(self.bake(), [])
        with open(os.path.join(self.out, "manifest.txt"), encoding="utf-8") as f:
            line = next(l for l in f if l.startswith("soft.mp3\t"))
        self.assertAlmostEqual(float(line.split()[3]), -27, delta=0.3)

    def test_levelling_holds_true_peaks_under_the_limit(self):
        # A quarter-rate sine sampled half-way up each swing: its samples reach only 0.71 of its crest.
        rate = bake.audio.RATE
        sine = bake.audio.array.array("f", (0.5 * math.sin(math.pi * (i / 2 + 0.25)) for i in range(rate)))
        self.assertAlmostEqual(bake.audio.peak_db(sine), bake.audio.true_peak_db("sine", sine) - 3.0, delta=0.2)
        for role in ("effect", "loop"):
            with self.subTest(role):
                out, _, peak = bake.audio.level("sine", sine, role)
                self.assertLessEqual(peak, bake.audio.PEAK_LIMIT + 0.01)
                self.assertLessEqual(bake.audio.true_peak_db("sine", out), bake.audio.PEAK_LIMIT + 0.01)

    def test_a_loop_starts_at_a_quiet_zero_crossing_and_keeps_its_sound(self):
        # A hum swelling and fading four times a second, written to start at its loudest.
        rate = bake.audio.RATE
        hum = bake.audio.array.array("f", (math.cos(2 * math.pi * 4 * i / rate) ** 2 * math.sin(2 * math.pi * 220 * i / rate + 1)
                                           for i in range(rate)))
        turned = bake.audio.quiet_join(hum)
        self.assertEqual(sorted(turned), sorted(hum))
        self.assertLess(max(abs(turned[0]), abs(turned[-1])), 0.01 * max(hum))
        start = (list(turned) + list(turned)).index(hum[0])
        self.assertEqual(list(turned[start:]) + list(turned[:start]), list(hum))

    def test_a_missing_or_broken_sound_font_fails_instead_of_playing_another(self):
        path = self.write("common/sounds/knock.txt", "sound: knock.mp3\n  role: effect\n"
                          "  at 0: note 0.1 woodblock C6\n")
        with open(path) as f:
            (sound,) = bake.audio.parse_recipes("common/sounds/knock.txt", f.read())
        kept = bake.audio.SOUNDFONT
        try:
            for font in (os.path.join(self.dir, "none.sf3"), path):
                with self.subTest(font):
                    bake.audio.SOUNDFONT = font
                    with self.assertRaises(bake.BakeError) as caught:
                        bake.audio.render_recipe(sound, tempfile.mkdtemp(dir=self.dir))
                    self.assertIn("knock.txt:1", str(caught.exception))
        finally:
            bake.audio.SOUNDFONT = kept

    def test_no_two_files_of_the_repository_differ_only_by_case(self):
        # They would overwrite each other in a checkout on a file system that folds case.
        top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        listed = subprocess.run(["git", "-C", top, "ls-files", "-z"], capture_output=True, check=False)
        if listed.returncode != 0:
            self.skipTest("not a git checkout")
        seen = {}
        for path in listed.stdout.decode("utf-8", "replace").split("\0"):
            for depth in range(1, path.count("/") + 2):
                part = "/".join(path.split("/")[:depth])
                other = seen.setdefault(part.lower(), part)
                self.assertEqual(other, part, f"{part} differs only by case from {other}")


def self_parts():
    return ('<g id="h" bw:region="head" bw:box="0 0 30 40"><rect width="30" height="40" class="red"/></g>'
            '<g id="a" bw:region="arm" bw:box="40 0 10 30"><rect x="40" width="10" height="30" class="red"/></g>')


if __name__ == "__main__":
    unittest.main()
