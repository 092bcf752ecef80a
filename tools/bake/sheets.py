"""Picture sheets: hand-drawn SVG holding many pictures, each rendered alone and cropped to its box."""

import copy
import os
import re
import struct
import subprocess
import xml.etree.ElementTree as ET
import zlib

from common import BakeError

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
BW = "https://brackenwold.example/sheet"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)
ET.register_namespace("bw", BW)

STYLESHEET = re.compile(r"<\?xml-stylesheet\s+([^?]*)\?>")
HREF = re.compile(r'href\s*=\s*"([^"]+)"')
URL = re.compile(r"url\(#([^)]+)\)")


def read_sheet(path):
    """Parses a sheet and lists its pictures: (name, box, clear, region) per marked group."""
    try:
        with open(path, "rb") as f:
            text = f.read().decode("utf-8")
        root = ET.fromstring(text)
    except (ET.ParseError, UnicodeDecodeError) as e:
        raise BakeError(path, f"not a well-formed SVG: {e}")
    if root.tag != f"{{{SVG}}}svg":
        raise BakeError(path, "the root element is not <svg>")
    pictures = []
    for child in root:
        name = child.get(f"{{{BW}}}picture")
        region = child.get(f"{{{BW}}}region")
        if name is None and region is None:
            continue
        label = name or region
        box_text = child.get(f"{{{BW}}}box")
        if box_text is None:
            raise BakeError(path, f"'{label}' has no bw:box")
        try:
            box = [float(v) for v in box_text.replace(",", " ").split()]
        except ValueError:
            box = []
        if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
            raise BakeError(path, f"'{label}' has a bad bw:box '{box_text}' (want 'x y width height')")
        if box[2] > 4096 or box[3] > 4096:
            raise BakeError(path, f"'{label}' is larger than 4096 units")
        if name is not None and not name.endswith(".png"):
            raise BakeError(path, f"picture name '{name}' must end in .png")
        clear = child.get(f"{{{BW}}}clear", "false")
        if clear not in ("true", "false"):
            raise BakeError(path, f"'{label}' has bw:clear '{clear}' (want true or false)")
        ident = child.get("id")
        # Each picture is rendered by showing the one group of its id, so two would show together.
        if ident and any(p["id"] == ident for p in pictures):
            raise BakeError(path, f"'{label}' has the id '{ident}' of another picture")
        pictures.append({"name": name, "region": region, "box": box, "clear": clear == "true", "id": ident})
    return text, pictures


def dependencies(path, text):
    """The stylesheets and part files a sheet draws on, so that a change to them re-renders it.

    Part files are followed through the parts they use in turn (a sheet using the child rig draws
    on the shared parts too)."""
    found = set()
    for m in STYLESHEET.finditer(text):
        href = HREF.search(m.group(1))
        if href:
            found.add(os.path.normpath(os.path.join(os.path.dirname(path), href.group(1))))
    pending = [(path, text)]
    while pending:
        where, body = pending.pop()
        for m in re.finditer(r'href\s*=\s*"([^"#]+\.svg)#', body):
            part = os.path.normpath(os.path.join(os.path.dirname(where), m.group(1)))
            if part in found or part == path:
                continue
            found.add(part)
            try:
                with open(part, encoding="utf-8") as f:
                    pending.append((part, f.read()))
            except (OSError, UnicodeDecodeError):
                pass  # rendering names the missing or unreadable file
    return sorted(found)


class _Inliner:
    """Brings external parts into a sheet's own <defs>, renaming their ids to keep them apart."""

    def __init__(self, label, root, path):
        self.sheet_path = label
        self.path = path
        self.root = root
        self.defs = ET.Element(f"{{{SVG}}}defs")
        self.done = {}
        self.files = {}

    def part_file(self, path):
        if path not in self.files:
            try:
                tree = ET.parse(path).getroot()
            except (OSError, ET.ParseError) as e:
                raise BakeError(self.sheet_path, f"cannot read parts file {path}: {e}")
            self.files[path] = {el.get("id"): el for el in tree.iter() if el.get("id")}
        return self.files[path]

    def bring(self, path, ident):
        key = (path, ident)
        if key in self.done:
            return self.done[key]
        ids = self.part_file(path)
        if ident not in ids:
            raise BakeError(self.sheet_path, f"{os.path.basename(path)} has no part '#{ident}'")
        stem = re.sub(r"[^A-Za-z0-9]", "_", os.path.basename(path))
        new_id = f"bw-{stem}-{ident}"
        self.done[key] = new_id
        element = copy.deepcopy(ids[ident])
        element.set("id", new_id)
        # A part's own references point into its file, or into further files.
        for el in element.iter():
            if el is not element and el.get("id"):
                el.set("id", f"bw-{stem}-{el.get('id')}")
        self.rewrite(element, path, inner=True)
        self.defs.append(element)
        return new_id

    def rewrite(self, element, base, inner):
        base_dir = os.path.dirname(base)
        for el in element.iter():
            for attr in (f"{{{XLINK}}}href", "href"):
                ref = el.get(attr)
                if not ref:
                    continue
                file_part, _, ident = ref.partition("#")
                if file_part:
                    if not file_part.endswith(".svg") or not ident:
                        raise BakeError(self.sheet_path, f"cannot use '{ref}': only parts of SVG files")
                    el.set(attr, "#" + self.bring(os.path.normpath(os.path.join(base_dir, file_part)), ident))
                elif inner:
                    el.set(attr, "#" + self.bring(base, ident))
            if inner:
                for attr, value in list(el.attrib.items()):
                    if "url(#" in value:
                        el.set(attr, URL.sub(lambda m: f"url(#{self.bring(base, m.group(1))})", value))


def prepare(path, text, label):
    """Returns the sheet as one self-contained SVG tree: stylesheets and parts inlined.

    `path` is where the sheet lies (references are resolved from it), `label` how faults name it."""
    styles = []
    for m in STYLESHEET.finditer(text):
        href = HREF.search(m.group(1))
        if not href:
            raise BakeError(label, "an xml-stylesheet instruction names no href")
        css_path = os.path.normpath(os.path.join(os.path.dirname(path), href.group(1)))
        try:
            with open(css_path, encoding="utf-8") as f:
                styles.append(f.read())
        except OSError as e:
            raise BakeError(label, f"cannot read stylesheet {href.group(1)}: {e.strerror}")
    root = ET.fromstring(STYLESHEET.sub("", text))
    inliner = _Inliner(label, root, path)
    inliner.rewrite(root, path, inner=False)
    # Parts drawn with the palette's classes need the palette too, so styles go first.
    if styles:
        style = ET.Element(f"{{{SVG}}}style")
        style.text = "\n".join(styles)
        root.insert(0, style)
    if len(inliner.defs):
        root.insert(1 if styles else 0, inliner.defs)
    return root


def render_one(path, root, box, keep, out_size=None):
    """Renders the sheet with only the marked group `keep` shown, cropped to `box`."""
    sheet = copy.deepcopy(root)
    for child in sheet:
        if (child.get(f"{{{BW}}}picture") or child.get(f"{{{BW}}}region")) and child.get("id") != keep:
            child.set("display", "none")
        for attr in list(child.attrib):
            if attr.startswith(f"{{{BW}}}"):
                del child.attrib[attr]
    x, y, w, h = box
    width, height = out_size or (max(1, round(w)), max(1, round(h)))
    sheet.set("viewBox", f"{x} {y} {w} {h}")
    sheet.set("width", str(width))
    sheet.set("height", str(height))
    sheet.set("preserveAspectRatio", "none")
    data = ET.tostring(sheet, encoding="utf-8")
    done = subprocess.run(["rsvg-convert", "-f", "png", "-w", str(width), "-h", str(height)],
                          input=data, capture_output=True, check=False)
    if done.returncode != 0 or not done.stdout.startswith(b"\x89PNG"):
        err = done.stderr.decode(errors="replace").strip()
        raise BakeError(path, f"librsvg could not render it: {err}")
    return done.stdout


def _png_parts(data):
    """Reads the header and joined image data of an 8-bit RGB or RGBA PNG without interlace
    (what librsvg writes: RGB when nothing in the picture is see-through)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    i = 8
    idat = bytearray()
    width = height = channels = 0
    while i < len(data):
        size, kind = struct.unpack(">I4s", data[i : i + 8])
        body = data[i + 8 : i + 8 + size]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA PNG without interlace is read here")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        i += 12 + size
    return width, height, channels, zlib.decompress(bytes(idat))


def png_rows(data):
    """Decodes a PNG from librsvg into rows of RGBA bytes."""
    width, height, bpp, raw = _png_parts(data)
    stride = width * bpp
    rows = []
    prev = bytearray(stride)
    for r in range(height):
        kind = raw[r * (stride + 1)]
        line = bytearray(raw[r * (stride + 1) + 1 : (r + 1) * (stride + 1)])
        if kind == 1:
            for k in range(bpp, stride):
                line[k] = (line[k] + line[k - bpp]) & 0xFF
        elif kind == 2:
            for k in range(stride):
                line[k] = (line[k] + prev[k]) & 0xFF
        elif kind == 3:
            for k in range(stride):
                left = line[k - bpp] if k >= bpp else 0
                line[k] = (line[k] + ((left + prev[k]) >> 1)) & 0xFF
        elif kind == 4:
            for k in range(stride):
                a = line[k - bpp] if k >= bpp else 0
                b = prev[k]
                c = prev[k - bpp] if k >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[k] = (line[k] + pred) & 0xFF
        prev = line
        if bpp == 3:
            full = bytearray(width * 4)
            full[0::4], full[1::4], full[2::4] = line[0::3], line[1::3], line[2::3]
            full[3::4] = b"\xff" * width
            line = full
        rows.append(bytes(line))
    return width, height, rows


def is_empty(data):
    """True when no pixel of the PNG shows. librsvg writes see-through pixels as all zeros, so any
    filtered stream of only zeros is an empty picture, whatever the row filters."""
    width, height, bpp, raw = _png_parts(data)
    if bpp == 3:
        return False
    stride = width * 4 + 1
    return not any(raw[r * stride + 1 : (r + 1) * stride].strip(b"\x00") for r in range(height))


def _png(width, height, rows):
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")


def pack(sizes, gap=2):
    """Shelf-packs rectangles, tallest first, into the narrowest power-of-two page that holds them.

    Returns (page width, page height, [(x, y)] in the order given)."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0]))
    widest = max(w for w, _ in sizes) + 2 * gap
    area = sum((w + gap) * (h + gap) for w, h in sizes)
    width = 64
    while width < widest or width * width < area:
        width *= 2
    while True:
        places = [None] * len(sizes)
        x = y = gap
        shelf = 0
        for i in order:
            w, h = sizes[i]
            if x + w + gap > width:
                x = gap
                y += shelf + gap
                shelf = 0
            places[i] = (x, y)
            x += w + gap
            shelf = max(shelf, h)
        height = y + shelf + gap
        if height <= width * 2:
            page_height = 64
            while page_height < height:
                page_height *= 2
            return width, page_height, places
        width *= 2


def compose(width, height, pieces):
    """Pastes PNGs (each (png bytes, x, y)) onto one see-through page."""
    page = [bytearray(width * 4) for _ in range(height)]
    for data, x, y in pieces:
        w, h, rows = png_rows(data)
        for r in range(h):
            page[y + r][x * 4 : (x + w) * 4] = rows[r]
    return _png(width, height, [bytes(row) for row in page])
