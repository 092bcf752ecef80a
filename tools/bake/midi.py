"""Just enough of Standard MIDI Files to write a few notes and to stretch a score's last track."""

import struct

TICKS = 480  # ticks per quarter note in the files we write


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _read_varlen(data, i):
    value = 0
    while True:
        b = data[i]
        i += 1
        value = (value << 7) | (b & 0x7F)
        if not b & 0x80:
            return value, i


def write_notes(path, notes, tail):
    """Writes a one-track file at 120 beats a minute (one beat = half a second).

    notes: (start seconds, duration seconds, channel, program, key, velocity).
    tail: seconds of nothing kept after the last note, so that its release is rendered."""
    events = []
    programs = {}
    for start, dur, chan, program, key, vel in notes:
        if programs.setdefault(chan, program) != program:
            raise ValueError("one channel cannot hold two instruments")
        on = round(start * 2 * TICKS)
        off = max(on + 1, round((start + dur) * 2 * TICKS))
        events.append((on, 1, bytes([0x90 | chan, key, vel])))
        events.append((off, 0, bytes([0x80 | chan, key, 0])))
    head = [(0, -1, bytes([0xC0 | chan, program])) for chan, program in sorted(programs.items())]
    # A volume change that changes nothing marks how long the render must run.
    end = max((t for t, _, _ in events), default=0) + round(tail * 2 * TICKS)
    events.append((end, 2, bytes([0xB0, 7, 100])))
    track = bytearray()
    now = 0
    for t, _, payload in head + sorted(events, key=lambda e: (e[0], e[1])):
        track += _varlen(t - now) + payload
        now = t
    track += b"\x00\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS)
    with open(path, "wb") as f:
        f.write(header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track))


def score_length_and_pad(data, tail):
    """Returns (seconds to the end of the last note's bar, file data whose tracks end `tail` seconds later).

    Assumes one tempo, as our scores have."""
    if data[:4] != b"MThd":
        raise ValueError("not a MIDI file")
    division = struct.unpack(">H", data[12:14])[0]
    tempo = 500000
    bar = division * 4
    chunks = []
    last_off = 0
    i = 8 + struct.unpack(">I", data[4:8])[0]
    while i < len(data):
        tag = data[i : i + 4]
        size = struct.unpack(">I", data[i + 4 : i + 8])[0]
        body = data[i + 8 : i + 8 + size]
        chunks.append((tag, body))
        i += 8 + size
        if tag != b"MTrk":
            continue
        j = 0
        now = 0
        status = 0
        while j < len(body):
            delta, j = _read_varlen(body, j)
            now += delta
            b = body[j]
            if b == 0xFF:
                kind = body[j + 1]
                length, k = _read_varlen(body, j + 2)
                if kind == 0x51:
                    tempo = int.from_bytes(body[k : k + 3], "big")
                elif kind == 0x58:
                    bar = division * 4 * body[k] // (2 ** body[k + 1])
                j = k + length
                continue
            if b in (0xF0, 0xF7):
                length, k = _read_varlen(body, j + 1)
                j = k + length
                continue
            if b & 0x80:
                status = b
                j += 1
            kind = status & 0xF0
            size_data = 1 if kind in (0xC0, 0xD0) else 2
            if kind == 0x80 or (kind == 0x90 and body[j + 1] == 0):
                last_off = max(last_off, now)
            j += size_data
    # A score lasts whole bars, even when it ends on a rest.
    bars = -(-last_off // bar)
    seconds = bars * bar * tempo / 1e6 / division
    pad_ticks = round(tail * 1e6 / tempo * division)
    out = bytearray(data[: 8 + struct.unpack(">I", data[4:8])[0]])
    for tag, body in chunks:
        if tag == b"MTrk" and body.endswith(b"\xff\x2f\x00"):
            # Rewrite the end-of-track delta so that every track ends after the tail.
            k = len(body) - 3
            start = k - 1
            while start > 0 and body[start - 1] & 0x80:
                start -= 1
            old, _ = _read_varlen(body, start)
            body = body[:start] + _varlen(old + pad_ticks) + b"\xff\x2f\x00"
        out += tag + struct.pack(">I", len(body)) + body
    return seconds, bytes(out)
