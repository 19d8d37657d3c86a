#!/usr/bin/env python3
"""Renders the scores and the effects' recipes into the Ogg files beside this script, and measures the results."""

import argparse
import random
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from effects import EFFECTS
from studio import band, desk
from studio.score import read_score

HERE = Path(__file__).resolve().parent
SCORES = {path.stem: path for path in sorted((HERE / "scores").glob("*.score"))}

HIGHEST_PEAK = -1  # dBFS
LOUDEST_EDGE = -45  # dBFS; a file that begins or ends louder than this clicks when it follows itself
QUIETEST_EFFECT = -32  # dBFS over the whole file; a quieter effect is lost under the music and the others
QUIETEST_CLOSE = -40  # dBFS; a track whose last second is quieter than this leaves a hole when it starts again
LATEST_GRAB = 0.010  # seconds from the start of "figure" to a tenth of its peak


def is_music(name):
    """Music is levelled as a whole; an effect by its loudest moment."""
    return name.startswith("music_")


def loudness_of(name, path):
    """In LUFS."""
    return desk.integrated_loudness(path) if is_music(name) else desk.momentary_loudness(path)


def render(name, folder):
    """Writes the Ogg file of a sound, and returns the loudness that it should have."""
    if name in SCORES:
        piece = read_score(SCORES[name].read_text())
        dry = band.play(piece, folder)
    else:
        piece, dry = EFFECTS[name], folder / "dry.wav"
        desk.write_mono(piece.recipe(random.Random(name)), dry)

    room = ["channels", 2, "reverb", piece.reverb, 55, 85, 100, 15, -4] if piece.reverb else []
    wet = folder / "wet.wav"
    if is_music(name):
        # What still rings after the last bar line is laid over the first bars, which it leads into when the track
        # follows itself; only the edges are faded, so briefly that the join is not heard.
        desk.sox(dry, folder / "ringing.wav", "highpass", 35, *room, "pad", 0, 4)
        desk.sox(folder / "ringing.wav", folder / "body.wav", "trim", 0, piece.seconds)
        desk.sox(folder / "ringing.wav", folder / "tail.wav", "trim", piece.seconds)
        desk.sox("-m", "-v", 1, folder / "body.wav", "-v", 1, folder / "tail.wav", wet,
                 "trim", 0, piece.seconds, "fade", "h", 0.005, piece.seconds, 0.03)
    else:
        fade_out = min(0.8, piece.seconds / 5)
        desk.sox(dry, wet, "pad", 0, piece.seconds, "highpass", 35, *room, "fade", "h", 0.002, piece.seconds, fade_out)
    quality = 2 if is_music(name) else 4
    desk.sox(wet, "-C", quality, "--comment", "", HERE / f"{name}.ogg", "gain", piece.loudness - loudness_of(name, wet))
    return piece.loudness


def measure(name, wanted_loudness):
    """Returns a line about the finished file, and whatever is wrong with it."""
    path = HERE / f"{name}.ogg"
    samples = desk.read_stereo(path)
    seconds, loudness, peak = len(samples) / 2 / desk.RATE, loudness_of(name, path), desk.peak(samples)
    edge = desk.peak(samples[:2] + samples[-2:])
    level, close = desk.rms(samples), desk.rms(samples[-2 * desk.RATE:])
    audible = desk.decibels_to_gain(peak - 20)
    onset = next(index for index, sample in enumerate(samples) if abs(sample) > audible) / 2 / desk.RATE
    faults = {
        "misses its loudness": abs(loudness - wanted_loudness) > 1,
        "is close to clipping": peak > HIGHEST_PEAK,
        "clicks at an end": edge > LOUDEST_EDGE,
        "is lost among the others": not is_music(name) and level < QUIETEST_EFFECT,
        "is shorter than a minute": is_music(name) and seconds < 60,
        "falls silent before it starts again": is_music(name) and close < QUIETEST_CLOSE,
        "answers late": name == "figure" and onset > LATEST_GRAB,
    }
    line = (f"{name:13}{seconds:6.2f} s {loudness:6.1f} LUFS {level:6.1f} dB   peak {peak:5.1f} dB   ends {edge:6.1f} dB   "
            f"onset {onset * 1000:4.1f} ms   last second {close:6.1f} dB {path.stat().st_size / 1024:6.0f} KiB")
    return line, [fault for fault, found in faults.items() if found]


def produce(name, spectrograms):
    """Renders and measures one sound."""
    with tempfile.TemporaryDirectory() as folder:
        wanted_loudness = render(name, Path(folder))
    if spectrograms:
        spectrograms.mkdir(parents=True, exist_ok=True)
        desk.sox(HERE / f"{name}.ogg", "-n", "channels", 1, "rate", "8k" if is_music(name) else "22k",
                 "spectrogram", "-x", 1600, "-z", 80, "-t", name, "-o", spectrograms / f"{name}.png")
    return measure(name, wanted_loudness)


def main():
    """Renders the sounds named on the command line; fails when a measurement is out of bounds."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", default=[*SCORES, *EFFECTS], help="the sounds to render (default: all)")
    parser.add_argument("--spectrograms", type=Path, metavar="FOLDER", help="also draw each sound into this folder")
    arguments = parser.parse_args()
    with ProcessPoolExecutor() as pool:
        results = list(pool.map(partial(produce, spectrograms=arguments.spectrograms), arguments.names))
    for line, faults in results:
        print(line, *faults, sep="  ! ")
    sys.exit(any(faults for _, faults in results))


if __name__ == "__main__":
    main()
