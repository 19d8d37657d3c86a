"""Reads a score. The notation is described in the README of the sound folder."""

import re
from dataclasses import dataclass, field

STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10)}


@dataclass
class Note:
    """One key pressed. Times are in pulses, the shortest length that a score can write."""

    start: int
    length: int
    key: int


@dataclass
class Voice:
    """One player of the band."""

    program: int | None  # General MIDI, counted from 0; None for the drum kit
    level: float  # loudness in dB, against the other voices
    pan: int  # from -64 (left) to 63
    hold: float  # how long a note sounds, as a share of its written length
    lowest: int  # the key from which notes of the harmony are counted upwards
    notes: list[Note] = field(default_factory=list)


@dataclass
class Score:
    """A piece, with its sections laid end to end."""

    bar: int = 0  # pulses in a bar
    pace: int = 0  # pulses in a minute
    loudness: int = 0
    reverb: int = 0
    length: int = 0
    voices: dict[str, Voice] = field(default_factory=dict)

    @property
    def seconds(self):
        """How long the piece lasts."""
        return self.length * 60 / self.pace


def read_score(text):
    """Returns the Score that the text describes; raises ValueError for a wrong note or bar."""
    text = re.sub(r"\n +", " ", re.sub(r"(?m)^#.*", "", text))
    head, *sections = re.split(r"(?m)^\[.*\]$", text)
    score, phrases = Score(), {}
    for word, *rest in filter(None, map(str.split, head.splitlines())):
        if word == "voice":
            score.voices[rest[0]] = _voice(dict(setting.partition("=")[::2] for setting in rest[1:]))
        elif rest[0] == "=":
            phrases[word] = " ".join(rest[1:])
        else:
            setattr(score, word, int(rest[0]))
    for section in sections:
        _add_section(score, dict(re.findall(r"(?m)^(\w+): +(.*)", section)), phrases)
    return score


def _voice(settings):
    program = None if "drums" in settings else int(settings["program"])
    return Voice(program, float(settings["level"]), int(settings["pan"]), float(settings["hold"]),
                 _key(settings.get("from", "c4")))


def _add_section(score, lines, phrases):
    """Appends a section to the score. A line that is shorter than the section repeats."""
    harmony = lines.pop("harmony", "")
    chords = _chord_of_each_pulse(phrases.get(harmony, harmony), score.bar)
    parts = []
    for name, line in lines.items():
        phrase, shift = re.fullmatch(r"(.*?)( [+-]\d+)?", line).groups("0")
        parts.append((score.voices[name], _events(phrases.get(phrase, phrase), score.bar), int(shift)))
    length = len(chords) or max(sum(pulses for _, pulses in events) for _, events, _ in parts)

    for voice, events, shift in parts:
        repeats, remainder = divmod(length, sum(pulses for _, pulses in events))
        if remainder:
            raise ValueError(f"a line does not fill its section: {events}")
        at = 0
        for symbol, pulses in events * repeats:
            keys = _keys(symbol, chords[at] if chords else None, voice.lowest)
            voice.notes += [Note(score.length + at, pulses, key + shift) for key in keys]
            at += pulses
    score.length += length


def _events(line, bar):
    """The (symbol, length) pairs of a line, whose bar lines are checked on the way."""
    events, length, at = [], 1, 0
    for token in line.split() + ["|"]:
        if token == "|":
            if at % bar:
                raise ValueError(f"a bar line falls on pulse {at} of: {line}")
            continue
        symbol, _, written = token.partition(":")
        length = int(written or length)
        events.append((symbol, length))
        at += length
    return events


def _chord_of_each_pulse(line, bar):
    """Chords that stand in one bar share it equally."""
    bars = [text.split() for text in line.split("|")]
    return [name for names in bars for name in names for _ in range(bar // len(names))]


def _keys(symbol, chord, lowest):
    """The keys that a symbol stands for under a chord."""
    if symbol == "r":
        return []
    if symbol[0].islower():
        return [_key(name) for name in symbol.split("+")]
    root_name, shape, bass_name = re.fullmatch(r"([A-G][#b]?)(m|7|)(?:/(.+))?", chord).groups()
    root = _step(root_name)

    def upwards(*steps):
        return [key for key in range(lowest, 128) if any((key - step) % 12 == 0 for step in steps)]

    if symbol == "B":
        return upwards(_step(bass_name or root_name))[:1]
    if symbol == "F":
        return upwards(root if bass_name else root + 7)[:1]
    tones = upwards(*(root + interval for interval in CHORD_SHAPES[shape]))
    return tones[:3] if symbol == "C" else [tones[int(symbol) - 1]]


def _step(name):
    return STEPS[name[0].lower()] + ACCIDENTALS[name[1:]]


def _key(name):
    return _step(name[:-1]) + 12 * (int(name[-1]) + 1)
