"""Plays a score on FluidSynth, one voice at a time, and mixes the voices to their levels."""

import math
import random
import struct
import subprocess

from .desk import RATE, decibels_to_gain, integrated_loudness, sox

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
DRUM_CHANNEL = 9
STEM_LOUDNESS = -32  # low enough that the sum of all voices cannot clip


def play(score, folder):
    """Returns a dry stereo file of the score, with the sound that rings on after its last bar line."""
    inputs = []
    for name, voice in score.voices.items():
        midi, stem = folder / f"{name}.mid", folder / f"{name}.wav"
        midi.write_bytes(_midi_file(_performance(score, voice, random.Random(name))))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-g0.5", f"-r{RATE}", "-Ofloat",
                        "-o", "synth.dynamic-sample-loading=1", "-F", stem, SOUND_FONT, midi], check=True)
        inputs += ["-v", decibels_to_gain(STEM_LOUDNESS + voice.level - integrated_loudness(stem)), stem]
    mix = folder / "band.wav"
    # The notes of the last bar ring on after it, to be laid over the first.
    sox("-m", *inputs, mix)
    return mix


def _performance(score, voice, chance):
    """The (milliseconds, MIDI message) pairs of a voice, with a player's accents and slight unevenness."""
    channel = DRUM_CHANNEL if voice.program is None else 0
    pulse = 60_000 / score.pace
    messages = [(0, [0xC0 | channel, voice.program or 0]), (0, [0xB0 | channel, 10, 64 + voice.pan])]
    for note in voice.notes:
        accent = 10 if note.start % score.bar == 0 else 0
        swell = 7 * math.sin(math.pi * (note.start / (4 * score.bar) % 1))
        start = note.start * pulse + chance.uniform(0, 10)
        # A key is let go before it is struck again, or letting go would cut the new note short.
        again = min((other.start for other in voice.notes if other.key == note.key and other.start > note.start),
                    default=math.inf)
        end = min(start + note.length * pulse * voice.hold, again * pulse - 1)
        messages.append((round(start), [0x90 | channel, note.key, round(70 + accent + swell + chance.uniform(-4, 4))]))
        messages.append((round(end), [0x80 | channel, note.key, 0]))
    return sorted(messages, key=lambda message: message[0])


def _midi_file(messages):
    """A standard MIDI file whose ticks are milliseconds: 500 to the beat, at the default 120 beats a minute."""
    track, now = bytearray(), 0
    for time, message in messages + [(messages[-1][0] + 2000, [0xFF, 0x2F, 0])]:
        wait = time - now
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
        now = time
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track
