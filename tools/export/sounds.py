"""Turns the scores and recipes listed in art/sounds/sounds.tsv into music and effects.

An .abc score is played by FluidSynth. A .sox recipe is a mix of layers, one chain of SoX effects
to a line; an indented line continues the one above. Between the steps, sound is raw stereo floats.
"""

import array
import functools
import math
import operator
import re
import subprocess
import tempfile
from pathlib import Path

from paths import ART, ASSETS
from tables import table

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
ROOM = ["-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4",
        "-o", "synth.reverb.width=1", "-o", "synth.reverb.level=0.6", "--chorus=no"]
RATE = 44100
CHANNELS = 2
RAW = ["-t", "f32", "-r", RATE, "-c", CHANNELS]
SOX = ["sox", "-R", "--no-dither"]
LIMITER = "compand 0.0005,0.08 3:-90,-90,-8,-8,0,-5.5 0 -90 0.003"
TICKS_PER_QUARTER = 480
LOOP_MARGIN = 1152  # samples: one MP3 frame


def run(*command, data=None):
    return subprocess.run(map(str, command), input=data, stdout=subprocess.PIPE, check=True).stdout


def sox(sound, effects):
    return run(*SOX, *RAW, "-", *RAW, "-", *effects.split(), data=sound)


def mix(layers):
    total = array.array("f", bytes(max(map(len, layers))))
    for layer in layers:
        for index, sample in enumerate(array.array("f", layer)):
            total[index] += sample
    return total.tobytes()


def at_level(sound, level):
    """The sound at an RMS level of `level` dBFS, with its highest peaks eased down."""
    samples = array.array("f", sound)
    power = math.fsum(map(operator.mul, samples, samples)) / len(samples)
    return sox(sound, f"gain {level - 10 * math.log10(power):.2f} {LIMITER}")


def synthesise(recipe):
    text = re.sub(r"(?m)^#.*", "", recipe.read_text(encoding="utf-8"))
    layers = re.split(r"\n(?=\S)", text.strip())
    return mix([run(*SOX, "-r", RATE, "-n", *RAW, "-", *layer.split()) for layer in layers])


def perform(score, scratch):
    """The score's sound, ringing on after its last bar, and the seconds that its bars take."""
    midi, sound = scratch / "score.mid", scratch / "score.raw"
    report = run("abc2midi", score, "-NGUI", "-o", midi).decode()
    if re.search("Error|Warning", report):
        raise ValueError(f"{score}:\n{report}")
    run("fluidsynth", "-niq", "-r", RATE, *ROOM, "-T", "raw", "-O", "float", "-F", sound,
        SOUNDFONT, midi)
    events = run("mftext", midi).decode()
    quarters = round(int(re.findall(r"Time=(\d+)", events)[-1]) / TICKS_PER_QUARTER)
    return sound.read_bytes(), quarters * int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6


def loop(score, level, scratch):
    """What rings on after the last bar is folded under the first, so the loop has no seam."""
    sound, seconds = perform(score, scratch)
    sound = at_level(sox(sound, "highpass 35"), level)
    end = round(seconds * RATE)
    return mix([sox(sound, f"trim 0 {end}s"), sox(sound, f"trim {end}s")])


def one_shot(source, seconds, level, scratch):
    """Lasts `seconds`, fading out over the last quarter of them."""
    sound = perform(source, scratch)[0] if source.suffix == ".abc" else synthesise(source)
    sound = sox(sound, f"highpass 35 pad 0 {seconds}")
    return at_level(sox(sound, f"fade h 0 {seconds} {seconds / 4}"), level)


def encode(sound, suffix, scratch):
    run(*SOX, *RAW, "-", "-b", 16, scratch / "sound.wav", data=sound)
    if suffix == ".mp3":
        run("lame", "--quiet", "-V", 4, scratch / "sound.wav", scratch / "sound.mp3")
    return (scratch / f"sound{suffix}").read_bytes()


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ 0xA001 * (crc & 1)
    return crc


def encode_loop(sound, scratch):
    """An MP3 smears its two edges, which would tick at the seam. So the loop is encoded with a
    piece of its other end on each side, and LAME's tag tells players to skip those pieces."""
    size = LOOP_MARGIN * CHANNELS * array.array("f").itemsize
    mp3 = bytearray(encode(sound[-size:] + sound + sound[:size], ".mp3", scratch))
    tag = mp3.index(b"LAME")
    skips, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    before, after = divmod(int.from_bytes(mp3[skips], "big"), 1 << 12)
    mp3[skips] = ((before + LOOP_MARGIN) << 12 | after + LOOP_MARGIN).to_bytes(3, "big")
    mp3[checksum] = crc16(mp3[:checksum.start]).to_bytes(2, "big")
    return bytes(mp3)


def export(row):
    source, level = ART / "sounds" / row["source"], float(row["level"])
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        if row["seconds"] == "loop":
            return encode_loop(loop(source, level, scratch), scratch)
        sound = one_shot(source, float(row["seconds"]), level, scratch)
        return encode(sound, Path(row["sound"]).suffix, scratch)


def outputs():
    return [(ASSETS / "sounds" / row["sound"], functools.partial(export, row))
            for row in table(ART / "sounds" / "sounds.tsv")]
