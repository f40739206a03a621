#!/usr/bin/env python3
"""Writes a few large seed documents for each fuzz target, so that `make fuzz` starts from inputs
of 100 KB to 1 MB: many items, long lines, deep nesting. Made at fuzz time, never stored.

    make-fuzz-seeds.py OUT_DIR      writes OUT_DIR/<target kind>/<shape>.<ext>
"""
import struct
import sys
import zlib
from pathlib import Path

# Below libFuzzer's -max_len of 1 MiB, so no seed is cut.
LARGEST = 1_000_000
WORDS = "Bonjour à tous, où étais-tu ? Je t'attendais depuis l'aube."


def timecode(seconds, separator=","):
    hours, rest = divmod(seconds, 3600)
    minutes, rest = divmod(rest, 60)
    return f"{int(hours):02}:{int(minutes):02}:{int(rest):02}{separator}{int(rest % 1 * 1000):03}"


def frames(seconds, rate=25):
    whole = int(seconds)
    return f"{whole // 3600:02}:{whole // 60 % 60:02}:{whole % 60:02}:{int(seconds % 1 * rate):02}"


def repeated(unit, count):
    return "".join(unit(index) for index in range(count))


def long_text(size):
    return (WORDS + " ") * (size // (len(WORDS) + 1))


def srt():
    cue = lambda i: f"{i + 1}\n{timecode(i * 2)} --> {timecode(i * 2 + 1.5)}\n<i>{WORDS}</i>\n- {{\\an8}}Ligne {i}\n\n"
    yield "many-cues.srt", repeated(cue, 7000)
    yield "long-line.srt", f"1\n{timecode(1)} --> {timecode(3)}\n{long_text(600_000)}\n"
    yield "deep-tags.srt", f"1\n{timecode(1)} --> {timecode(3)}\n" + "<b><i>" * 40_000 + "x" + "</i></b>" * 40_000 + "\n"


def webvtt():
    cue = lambda i: (f"c{i}\n{timecode(i * 2, '.')} --> {timecode(i * 2 + 1.5, '.')} line:80% align:start\n"
                     f"<v Ana>{WORDS} &amp; <c.yellow>{i}</c></v>\n\n")
    yield "many-cues.vtt", "WEBVTT\n\nNOTE seeds\n\n" + repeated(cue, 6000)
    yield "long-line.vtt", f"WEBVTT\n\n{timecode(1, '.')} --> {timecode(3, '.')}\n{long_text(600_000)}\n"
    yield "deep-tags.vtt", f"WEBVTT\n\n{timecode(1, '.')} --> {timecode(3, '.')}\n" + "<c.a><i>" * 30_000 + "x" + "</i></c>" * 30_000 + "\n"


def ttml_document(body, head=""):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<tt xml:lang="fr" xmlns="http://www.w3.org/ns/ttml" '
            'xmlns:tts="http://www.w3.org/ns/ttml#styling" xmlns:ttp="http://www.w3.org/ns/ttml#parameter" '
            f'ttp:frameRate="25"><head>{head}</head><body><div>{body}</div></body></tt>\n')


def ttml():
    styles = repeated(lambda i: f'<style xml:id="s{i}" tts:fontStyle="italic" tts:color="#FF7F00"/>', 200)
    paragraph = lambda i: (f'<p xml:id="p{i}" begin="{frames(i * 2)}" end="{frames(i * 2 + 1.5)}" style="s{i % 200}">'
                           f'{WORDS}<br/><span tts:fontStyle="italic">{i}</span></p>\n')
    yield "many-paragraphs.ttml", ttml_document(repeated(paragraph, 5000), f"<styling>{styles}</styling>")
    yield "long-line.ttml", ttml_document(f'<p begin="1s" end="3s">{long_text(600_000)}</p>')
    spans = lambda i: f'<span begin="{i % 50}0ms">'
    yield "deep-spans.ttml", ttml_document('<p begin="1s" end="9s">' + repeated(spans, 20_000) + "x" + "</span>" * 20_000 + "</p>")


def dcp_document(body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<DCSubtitle Version="1.0"><MovieTitle>Essai</MovieTitle>'
            f'<LoadFont Id="F" URI="F.ttf"/><Font Id="F" Size="42">{body}</Font></DCSubtitle>\n')


def dcp():
    subtitle = lambda i: (f'<Subtitle SpotNumber="{i + 1}" TimeIn="{timecode(i * 2, ":")}" TimeOut="{timecode(i * 2 + 1.5, ":")}">'
                          f'<Text VPosition="15" VAlign="bottom">{WORDS}</Text>'
                          f'<Text VPosition="8" VAlign="bottom"><Font Italic="yes">{i}</Font></Text></Subtitle>\n')
    yield "many-subtitles.xml", dcp_document(repeated(subtitle, 3500))
    yield "long-line.xml", dcp_document(f'<Subtitle SpotNumber="1" TimeIn="00:00:01:000" TimeOut="00:00:03:000">'
                                        f'<Text VPosition="8">{long_text(600_000)}</Text></Subtitle>')
    yield "deep-fonts.xml", dcp_document('<Subtitle SpotNumber="1" TimeIn="00:00:01:000" TimeOut="00:00:03:000"><Text>'
                                         + '<Font Italic="yes">' * 30_000 + "x" + "</Font>" * 30_000 + "</Text></Subtitle>")


def edl():
    event = lambda i: (f"{i % 1000:03}  AX       V     C        {frames(i * 2)} {frames(i * 2 + 2)} "
                       f"{frames(i * 2)} {frames(i * 2 + 2)}\n")
    yield "many-events.edl", "TITLE: T\nFCM: NON-DROP FRAME\n\n" + repeated(event, 10_000)
    yield "long-line.edl", "TITLE: " + "T" * 600_000 + "\n001  AX V C 00:00:01:00 00:00:02:00 00:00:01:00 00:00:02:00\n"


def ebustl_block(number, extension, second, text):
    time_in, time_out = bytes([0, 0, second % 60, 0]), bytes([0, 0, (second + 1) % 60, 0])
    body = text.encode("latin-1")[:112].ljust(112, b"\x8f")
    return struct.pack("<BHBB", 0, number % 65536, extension, 0) + time_in + time_out + bytes([22, 2, 0]) + body


def ebustl(small_seeds):
    header = (small_seeds / "ebustl" / "thirty-fps.stl").read_bytes()[:1024]
    blocks = b"".join(ebustl_block(i, 0xFF, i, f"Ligne {i} {WORDS}") for i in range(7000))
    yield "many-blocks.stl", header + blocks
    chained = b"".join(ebustl_block(0, i % 0xEF + 1, 1, WORDS * 2) for i in range(7000))
    yield "long-subtitle.stl", header + chained + ebustl_block(0, 0xFF, 1, "fin")


def ttc_font(tables, table_size, at):
    directory = struct.pack(">IHHHH", 0x00010000, len(tables), 16, 0, 0)
    data_at = at + 12 + 16 * len(tables)
    for index, tag in enumerate(tables):
        directory += struct.pack(">4sIII", tag, 0, data_at + index * table_size, table_size)
    return directory


def ttc():
    tags = [b"head"] + [struct.pack(">I", 0x61616161 + index) for index in range(20_000)]
    font = ttc_font(tags, 32, 16)
    yield "many-tables.ttc", struct.pack(">4sIII", b"ttcf", 0x00010000, 1, 16) + font + b"\x01" * 32 * len(tags)
    faces = 60_000
    offsets = b"".join(struct.pack(">I", 12 + 4 * faces) for _ in range(faces))
    shared = ttc_font([b"head", b"name"], 64, 12 + 4 * faces)
    yield "many-faces.ttc", struct.pack(">4sII", b"ttcf", 0x00010000, faces) + offsets + shared + b"\x02" * 128


def uuid_text(high, low):
    digits = f"{high:016X}{low:016X}"
    return f"{digits[:8]}-{digits[8:12]}-{digits[12:16]}-{digits[16:20]}-{digits[20:]}"


def colliding_id(index):
    """An id that a hash of its halves without a key, high ^ low × K, gives the same value as all others."""
    low = (index * 0x2545F4914F6CDD1D + 0x632BE59BD9B4E019) % 2**64
    return uuid_text(low * 0x9E3779B97F4A7C15 % 2**64, low)


def project_file():
    entry = lambda i: (f'{{"position": {i + 1}, "timeStart": {i * 2}, "timeEnd": {i * 2 + 1.5}, '
                       f'"lines": ["{WORDS}", "Ligne {i}"], "isItalic": {"true" if i % 3 == 0 else "false"}, '
                       f'"speaker": "Ana", "note": ""}}')
    entries = ", ".join(entry(i) for i in range(5000))
    document = f'{{"version": 3, "videoPath": "/media/film.mov", "entries": [{entries}], "cutPoints": [0.5, 4.0]}}'
    yield "many-entries.json", document
    deflate = zlib.compressobj(9, zlib.DEFLATED, -15)
    yield "many-entries.shotmark", deflate.compress(document.encode()) + deflate.flush()
    yield from project_file_ids()
    yield "long-line.json", f'{{"version": 3, "entries": [{{"position": 1, "timeStart": 1, "timeEnd": 2, "lines": ["{long_text(600_000)}"]}}]}}'
    yield "deep-nesting.json", '{"version": 3, "entries": [], "viewState": ' + "[" * 200_000 + "]" * 200_000 + "}"


def project_file_ids():
    """Ids crafted to collide in a hash without a key, and one id for every item of every list."""
    entry = lambda i, id: (f'{{"id": "{id}", "position": {i + 1}, "timeStart": {i}, "timeEnd": {i + 0.5}, '
                           f'"lines": ["Ligne {i}"]}}')
    colliding = ", ".join(entry(i, colliding_id(i)) for i in range(7000))
    yield "colliding-ids.json", f'{{"version": 3, "entries": [{colliding}]}}'
    one = colliding_id(0)
    repeated = lambda count: "[" + ", ".join(entry(i, one) for i in range(count)) + "]"
    snapshots = ", ".join(f'{{"id": "{one}", "name": "v{i}", "date": {i}, "trigger": "manual", '
                          f'"entries": {repeated(1500)}, "cutPoints": []}}' for i in range(2))
    sections = ", ".join(f'{{"id": "{one}", "title": "s{i}", "timeStart": {i}, "timeEnd": {i + 1}, "status": "todo"}}'
                         for i in range(300))
    sources = ", ".join(f'{{"id": "{one}", "name": "a{i}", "path": "/m/a{i}.wav"}}' for i in range(300))
    issues = ", ".join(f'{{"id": "{one}", "position": {i + 1}, "entryID": "{one}", "type": "style", "message": "m"}}'
                       for i in range(300))
    yield "repeated-ids.json", (f'{{"version": 3, "entries": {repeated(2000)}, "snapshots": [{snapshots}], '
                                f'"workSections": [{sections}], "audioSources": [{sources}], '
                                f'"aiReviewResults": {{"issues": [{issues}], "date": 1, "dismissed": ["{one}"]}}}}')


def writers():
    # Subtitles (U+001E) of lines (U+001F) full of line breaks and the formats' syntax, up to the
    # 16 KiB that the target reads.
    hard = "vrai\r\r99\r00:00:09,000 --> 00:00:10,000\rFORGED <b>{\\an8}&amp;\u2028\x01 "
    yield "long-lines.txt", "\x1e".join("\x1f".join([long_text(500), hard * 5]) for _ in range(16))
    yield "many-breaks.txt", "\x1e".join(("mot\r\n\n12\r" * 80) for _ in range(16))


def main():
    out = Path(sys.argv[1])
    small_seeds = Path(__file__).resolve().parent.parent / "tests" / "fuzz" / "corpus"
    kinds = {"srt": srt(), "webvtt": webvtt(), "ttml": ttml(), "dcp": dcp(), "edl": edl(),
             "ebustl": ebustl(small_seeds), "ttc": ttc(), "project_file": project_file(), "writers": writers()}
    for kind, seeds in kinds.items():
        (out / kind).mkdir(parents=True, exist_ok=True)
        for name, content in seeds:
            data = content.encode() if isinstance(content, str) else content
            if len(data) > LARGEST:
                sys.exit(f"{kind}/{name}: {len(data)} bytes, over {LARGEST}")
            (out / kind / name).write_bytes(data)


if __name__ == "__main__":
    main()
