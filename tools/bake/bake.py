#!/usr/bin/env python3
"""Bakes Resources/ (editable sources) into the flat folder of files the game loads by name.

Incremental: each output remembers a key made of everything it was made from, and is made again
only when that key changes. Parallel: the work is spread over a pool of processes. Safe: every
file is written aside and moved into place whole, and a fault stops the bake naming its source."""

import argparse
import hashlib
import json
import multiprocessing
import os
import plistlib
import shutil
import sys
import tempfile
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audio  # noqa: E402
import sheets  # noqa: E402
from common import BakeError  # noqa: E402

STATE = ".bake"
MANIFEST = "manifest.txt"


def _code_version(*modules):
    # This file makes every kind of output too (how a sound is encoded, what a copy keeps), so a
    # change to it must reach them all.
    digest = hashlib.sha256()
    for name in ("common.py", "bake.py") + modules:
        with open(os.path.join(HERE, name), "rb") as f:
            digest.update(f.read())
    return digest.hexdigest()[:16]


VERSIONS = {
    "picture": _code_version("sheets.py"),
    "atlas": _code_version("sheets.py"),
    "sound": _code_version("audio.py", "midi.py"),
    "copy": _code_version(),
}


class Job:
    """One piece of work: what it makes, from what, and how."""

    def __init__(self, kind, source, outputs, inputs, params):
        self.kind = kind
        self.source = source
        self.outputs = outputs
        self.params = params
        digest = hashlib.sha256(VERSIONS[kind if kind in VERSIONS else "sound"].encode())
        digest.update(json.dumps([kind, _settings(params)], sort_keys=True).encode())
        for path in inputs:
            with open(path, "rb") as f:
                digest.update(os.path.basename(path).encode() + b"\0" + f.read())
        self.key = digest.hexdigest()


def _settings(value):
    """What of a job's parameters shapes its result: not where it was read, nor paths whose
    content the key holds already."""
    if isinstance(value, dict):
        return {k: _settings(v) for k, v in value.items() if k not in ("where", "sheet", "from", "score")}
    if isinstance(value, list):
        return [_settings(v) for v in value]
    return value


def _relative(path, root):
    return os.path.relpath(path, os.path.dirname(root))


def _files(root, folder, extension):
    """Source files of one kind, in every level's folder, in a stable order."""
    found = []
    for level in sorted(os.listdir(root)):
        path = os.path.join(root, level, folder)
        if os.path.isdir(path):
            found += [os.path.join(path, n) for n in sorted(os.listdir(path)) if n.endswith(extension)]
    return found


def check_case(root):
    """No two source files may differ only by case: they would clash on some file systems."""
    seen = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            other = seen.setdefault(path.lower(), path)
            if other != path:
                raise BakeError(_relative(path, root), f"differs only by case from {_relative(other, root)}")


def discover(root):
    """Reads every source and lists the jobs; a fault in any source stops here."""
    jobs = []
    check_case(root)

    # Pictures: sheets under pictures/ and the small textures of particles.
    sheet_files = _files(root, "pictures", ".svg") + _files(root, "particles", ".svg")
    for path in sheet_files:
        rel = _relative(path, root)
        text, pictures = sheets.read_sheet(path)
        inputs = [path] + [d for d in sheets.dependencies(path, text) if os.path.exists(d)]
        for picture in pictures:
            if picture["region"] is not None:
                raise BakeError(rel, f"'{picture['region']}' is a skeleton part: keep parts sheets in skeletons/")
            if not picture["id"]:
                raise BakeError(rel, f"'{picture['name']}' needs an id")
            jobs.append(Job("picture", rel, [picture["name"]], inputs,
                            {"sheet": path, "box": picture["box"], "id": picture["id"], "clear": picture["clear"]}))

    # Skeletons: hand-written bones beside a sheet of parts that the bake packs into one page.
    for path in _files(root, "skeletons", ".svg"):
        rel = _relative(path, root)
        text, parts = sheets.read_sheet(path)
        regions = {}
        for part in parts:
            if part["region"] is None or not part["id"]:
                raise BakeError(rel, "each part of a skeleton sheet needs an id and a bw:region")
            if part["region"] in regions:
                raise BakeError(rel, f"region '{part['region']}' is defined twice")
            regions[part["region"]] = part
        if not regions:
            raise BakeError(rel, "the parts sheet has no bw:region groups")
        stem = os.path.splitext(os.path.basename(path))[0]
        page = f"skeleton_{stem}.png"
        users = _skeletons_of(root, path)
        inputs = [path] + [d for d in sheets.dependencies(path, text) if os.path.exists(d)]
        for json_path in users:
            _check_skeleton(root, json_path, regions)
        atlases = [os.path.splitext(os.path.basename(p))[0] + ".atlas" for p in users]
        params = {"sheet": path, "page": page, "atlases": atlases,
                  "regions": [[r, p["id"], p["box"], p["clear"]] for r, p in sorted(regions.items())]}
        jobs.append(Job("atlas", rel, [page] + atlases, inputs, params))
        for json_path in users:
            jobs.append(Job("copy", _relative(json_path, root), [os.path.basename(json_path)], [json_path],
                            {"from": json_path}))
    for json_path in _files(root, "skeletons", ".json"):
        if not any(json_path in _skeletons_of(root, s) for s in _files(root, "skeletons", ".svg")):
            raise BakeError(_relative(json_path, root), "no parts sheet is named for this skeleton")

    # Particles: property lists, checked and copied.
    for path in _files(root, "particles", ".plist"):
        rel = _relative(path, root)
        try:
            with open(path, "rb") as f:
                plist = plistlib.load(f)
        except Exception as e:  # plistlib raises several kinds
            raise BakeError(rel, f"not a property list: {e}")
        if not isinstance(plist, dict) or not isinstance(plist.get("texture"), str):
            raise BakeError(rel, "the property list needs a 'texture' string")
        jobs.append(Job("copy", rel, [os.path.basename(path)], [path], {"from": path, "texture": plist["texture"]}))

    # Sounds: recipe tables, spoken lines and scores.
    for path in _files(root, "sounds", ".txt"):
        rel = _relative(path, root)
        with open(path, encoding="utf-8") as f:
            for sound in audio.parse_recipes(rel, f.read()):
                jobs.append(Job("sound", sound["where"], sound["names"], [], {"recipe": sound}))
    speakers = {}
    lines = []
    for path in _files(root, "voices", ".txt"):
        rel = _relative(path, root)
        with open(path, encoding="utf-8") as f:
            found, spoken = audio.parse_voices(rel, f.read())
        for name, speaker in found.items():
            if name in speakers:
                raise BakeError(speaker["where"], f"speaker '{name}' is defined twice (also {speakers[name]['where']})")
            speakers[name] = speaker
        lines += spoken
    for line in lines:
        if line["speaker"] not in speakers:
            raise BakeError(line["where"], f"unknown speaker '{line['speaker']}'")
        speaker = {k: v for k, v in speakers[line["speaker"]].items() if k != "where"}
        jobs.append(Job("sound", line["where"], line["names"], [], {"voice": line, "speaker": speaker}))
    for path in _files(root, "music", ".abc"):
        rel = _relative(path, root)
        name = os.path.splitext(os.path.basename(path))[0] + ".mp3"
        jobs.append(Job("sound", rel, [name], [path], {"score": path}))

    # Fonts: free fonts from the system, under the names the code asks for.
    for path in _files(root, "fonts", ".txt"):
        rel = _relative(path, root)
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.strip()
                if not line or line.startswith("#"):
                    continue
                name, sep, origin = (part.strip() for part in line.partition("="))
                where = f"{rel}:{number}"
                if not sep or not name.endswith(".ttf") or not origin:
                    raise BakeError(where, "expected '<name>.ttf = <path of an installed font>'")
                if not os.path.isfile(origin):
                    raise BakeError(where, f"{origin} is not installed")
                jobs.append(Job("copy", where, [name], [origin], {"from": origin}))

    # One name, one maker; names that differ only by case must come from one recipe.
    makers = {}
    folded = {}
    for job in jobs:
        for name in job.outputs:
            if name in makers:
                raise BakeError(job.source, f"'{name}' is defined twice (also in {makers[name].source})")
            makers[name] = job
            other = folded.setdefault(name.lower(), job)
            if other is not job:
                raise BakeError(job.source, f"'{name}' differs only by case from a name of {other.source}")
            if name.startswith((".", "/")) or ".." in name.split("/") or "\\" in name or name == MANIFEST:
                raise BakeError(job.source, f"'{name}' is not a name the bake may write")
    for job in jobs:
        texture = job.params.get("texture")
        if texture is not None and texture not in makers:
            raise BakeError(job.source, f"its texture '{texture}' is not baked by any sheet")
    return jobs


def _skeletons_of(root, sheet_path):
    """The skeletons that a parts sheet serves: the one of the same name, and those a
    skeletons.txt beside it gives as '<skeleton>.json = <sheet>.svg'."""
    folder = os.path.dirname(sheet_path)
    sheet = os.path.basename(sheet_path)
    users = []
    same = os.path.splitext(sheet_path)[0] + ".json"
    if os.path.exists(same):
        users.append(same)
    table = os.path.join(folder, "skeletons.txt")
    if os.path.exists(table):
        with open(table, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.strip()
                if not line or line.startswith("#"):
                    continue
                name, sep, parts = (p.strip() for p in line.partition("="))
                if not sep or not name.endswith(".json") or not parts.endswith(".svg"):
                    raise BakeError(f"{_relative(table, root)}:{number}", "expected '<skeleton>.json = <parts>.svg'")
                if not os.path.exists(os.path.join(folder, name)):
                    raise BakeError(f"{_relative(table, root)}:{number}", f"there is no {name}")
                if parts == sheet and os.path.join(folder, name) not in users:
                    users.append(os.path.join(folder, name))
    return users


def _check_skeleton(root, path, regions):
    rel = _relative(path, root)
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        raise BakeError(rel, f"not readable JSON: {e}")
    if not isinstance(data, dict) or not isinstance(data.get("bones"), list) or not data["bones"]:
        raise BakeError(rel, "a skeleton needs a list of bones")
    try:
        _check_skeleton_parts(rel, data, regions)
    except (AttributeError, TypeError) as e:
        # Well-formed JSON of the wrong shape: a bone that is not an object, attachments as a list...
        raise BakeError(rel, f"a malformed skeleton: {e}")


def _check_skeleton_parts(rel, data, regions):
    bones = set()
    for bone in data["bones"]:
        parent = bone.get("parent")
        if parent is not None and parent not in bones:
            raise BakeError(rel, f"bone '{bone.get('name')}' comes before its parent '{parent}'")
        bones.add(bone.get("name"))
    for slot in data.get("slots", []):
        if slot.get("bone") not in bones:
            raise BakeError(rel, f"slot '{slot.get('name')}' hangs on an unknown bone")
    for name, attachment in data.get("attachments", {}).items():
        region = attachment.get("region", name)
        if region not in regions:
            raise BakeError(rel, f"attachment '{name}' shows region '{region}', which the parts sheet lacks")


# ---------------------------------------------------------------- work, in the pool

def _work(args):
    job, scratch = args
    folder = tempfile.mkdtemp(dir=scratch)
    try:
        made, meta = _make(job, folder)
        return job, made, meta, None
    except BakeError as e:
        return job, None, None, str(e)
    except Exception:
        return job, None, None, f"{job.source}: the baker failed:\n{traceback.format_exc()}"


def _make(job, folder):
    """Makes a job's outputs in its scratch folder; returns {name: path} and facts for the manifest."""
    made = {}
    meta = {}

    def spot(name):
        return os.path.join(folder, name.replace("/", "_"))

    if job.kind == "picture":
        path = job.params["sheet"]
        with open(path, encoding="utf-8") as f:
            root = sheets.prepare(path, f.read(), job.source)
        png = sheets.render_one(job.source, root, job.params["box"], job.params["id"])
        empty = sheets.is_empty(png)
        name = job.outputs[0]
        if empty and not job.params["clear"]:
            raise BakeError(job.source, f"'{name}' renders empty; mark it bw:clear=\"true\" if it is meant to be")
        if not empty and job.params["clear"]:
            raise BakeError(job.source, f"'{name}' is marked bw:clear but shows something")
        with open(spot(name), "wb") as f:
            f.write(png)
        made[name] = spot(name)
        meta[name] = "clear" if empty else "picture"
    elif job.kind == "atlas":
        path = job.params["sheet"]
        with open(path, encoding="utf-8") as f:
            root = sheets.prepare(path, f.read(), job.source)
        pieces = []
        sizes = []
        for region, ident, box, clear in job.params["regions"]:
            png = sheets.render_one(job.source, root, box, ident)
            if sheets.is_empty(png) and not clear:
                raise BakeError(job.source, f"part '{region}' renders empty; mark it bw:clear=\"true\" if meant")
            pieces.append(png)
            sizes.append((max(1, round(box[2])), max(1, round(box[3]))))
        width, height, places = sheets.pack(sizes)
        page = job.params["page"]
        with open(spot(page), "wb") as f:
            f.write(sheets.compose(width, height, [(p, x, y) for p, (x, y) in zip(pieces, places)]))
        made[page] = spot(page)
        meta[page] = "page"
        lines = [page] + [f"{r[0]} {x} {y} {w} {h}" for r, (x, y), (w, h) in zip(job.params["regions"], places, sizes)]
        for atlas in job.params["atlases"]:
            with open(spot(atlas), "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
            made[atlas] = spot(atlas)
            meta[atlas] = "atlas"
    elif job.kind == "copy":
        name = job.outputs[0]
        shutil.copyfile(job.params["from"], spot(name))
        made[name] = spot(name)
        meta[name] = {".plist": "particle", ".json": "skeleton", ".ttf": "font"}[os.path.splitext(name)[1]]
    elif job.kind == "sound":
        channels = 1
        if "recipe" in job.params:
            recipe = job.params["recipe"]
            role = recipe["role"]
            samples = audio.render_recipe(recipe, folder)
        elif "voice" in job.params:
            role = "voice"
            samples = audio.render_voice(job.params["voice"], job.params["speaker"], folder)
        else:
            role = "music"
            channels = 2
            samples, _ = audio.render_score(job.params["score"], folder)
        target = job.params["recipe"]["loudness"] if "recipe" in job.params else None
        samples, lufs, _ = audio.level(job.source, samples, role, channels, target)
        looped = role in ("loop", "music")
        first = spot(job.outputs[0])
        lufs, peak = audio.encode_under_limit(job.source, samples, first, role, lufs, channels, loop=looped,
                                              bitrate=160 if channels == 2 else 128)
        frames = len(samples) // channels
        for name in job.outputs:
            if name != job.outputs[0]:
                shutil.copyfile(first, spot(name))
            made[name] = spot(name)
            meta[name] = f"{role} {frames} {lufs:.1f} {peak:.1f}"
    return made, meta


# ---------------------------------------------------------------- the bake

def bake(source, out, workers=8, quiet=False):
    """Brings `out` up to date with `source`; returns a list of errors (empty when all went well)."""
    started = time.time()
    source = os.path.abspath(source)
    out = os.path.abspath(out)
    try:
        jobs = discover(source)
    except BakeError as e:
        return [str(e)]
    os.makedirs(os.path.join(out, STATE), exist_ok=True)
    state_path = os.path.join(out, STATE, "state.json")
    try:
        with open(state_path, encoding="utf-8") as f:
            state = json.load(f)
    except (OSError, ValueError):
        state = {}
    # A bake that was killed leaves its scratch behind; nothing in it is ever used again.
    for name in os.listdir(os.path.join(out, STATE)):
        if name.startswith("scratch-"):
            shutil.rmtree(os.path.join(out, STATE, name), ignore_errors=True)
    due = [j for j in jobs if any(state.get(n, {}).get("key") != j.key or not os.path.exists(os.path.join(out, n))
                                  for n in j.outputs)]
    scratch = tempfile.mkdtemp(prefix="scratch-", dir=os.path.join(out, STATE))
    errors = []
    try:
        if due:
            # Long jobs first, so the pool does not wait on one score at the end.
            due.sort(key=lambda j: ("score" not in j.params, j.kind != "atlas", j.kind != "sound"))
            with multiprocessing.Pool(min(workers, len(due))) as pool:
                for job, made, meta, error in pool.imap_unordered(_work, [(j, scratch) for j in due]):
                    if error:
                        errors.append(error)
                        continue
                    for name, path in made.items():
                        target = os.path.join(out, name)
                        os.makedirs(os.path.dirname(target), exist_ok=True)
                        os.replace(path, target)
                        state[name] = {"key": job.key, "kind": meta[name], "source": job.source}
                    _save(state_path, state)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if errors:
        return sorted(errors)
    # Forget and remove what no source makes any more.
    wanted = {n: j for j in jobs for n in j.outputs}
    for name in list(state):
        if name not in wanted:
            try:
                os.remove(os.path.join(out, name))
            except OSError:
                pass
            del state[name]
    _save(state_path, state)
    lines = [f"{name}\t{state[name]['kind']}" for name in sorted(wanted)]
    manifest = os.path.join(out, STATE, MANIFEST)
    with open(manifest, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(manifest, os.path.join(out, MANIFEST))
    if not quiet:
        print(f"bake: {len(wanted)} files, {len(due)} jobs run, {time.time() - started:.1f} s")
    return []


def _save(path, state):
    with open(path + ".new", "w", encoding="utf-8") as f:
        json.dump(state, f, indent=0, sort_keys=True)
    os.replace(path + ".new", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the Resources folder of sources")
    parser.add_argument("--out", required=True, help="the folder the game loads from")
    parser.add_argument("--jobs", type=int, default=8, help="worker processes (8)")
    args = parser.parse_args()
    errors = bake(args.source, args.out, args.jobs)
    for error in errors:
        print(f"bake: error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
