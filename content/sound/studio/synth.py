"""Building blocks for sound effects. A sound is a list of samples; times are seconds and pitches are hertz."""

import bisect
import math

from .desk import RATE


def times(seconds):
    """The moment of each sample."""
    return [index / RATE for index in range(round(seconds * RATE))]


def curve(*points):
    """A function of time that runs straight from one (time, value) point to the next, and is level outside them."""
    moments = [moment for moment, _ in points]

    def value_at(time):
        index = bisect.bisect(moments, time)
        if index in (0, len(points)):
            return points[max(index - 1, 0)][1]
        (start, low), (end, high) = points[index - 1], points[index]
        return low + (high - low) * (time - start) / (end - start)

    return value_at


def decay(lifetime, attack=0.0005):
    """An envelope that rises over `attack` and then falls to a third within each `lifetime`."""
    return lambda time: min(1, time / attack) * math.exp(-time / lifetime)


def shaped(sound, envelope):
    """The sound with its strength following a function of time."""
    return [sample * envelope(index / RATE) for index, sample in enumerate(sound)]


def tone(seconds, pitch):
    """A sine whose pitch is a function of time."""
    phase, sound = 0, []
    for time in times(seconds):
        sound.append(math.sin(phase))
        phase += math.tau * pitch(time) / RATE
    return sound


def noise(seconds, chance):
    """White noise."""
    return [chance.uniform(-1, 1) for _ in times(seconds)]


def band_pass(sound, pitch, sharpness):
    """Keeps what lies near a pitch, which is a number or a function of time."""
    return [band / sharpness for _, band in _state_variable_filter(sound, pitch, sharpness)]


def low_pass(sound, pitch):
    """Keeps what lies below a pitch, which is a number or a function of time."""
    return [low for low, _ in _state_variable_filter(sound, pitch, 0.7)]


def mix(*layers):
    """Adds up (start, peak, sound) layers, each scaled to its peak."""
    total = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in layers)
    for start, height, sound in layers:
        scale = height / max(map(abs, sound))
        for index, sample in enumerate(sound, round(start * RATE)):
            total[index] += sample * scale
    return total


def struck(pitch, lifetime, modes):
    """A struck body. Its modes are (multiple of the pitch, strength); the higher ones die sooner."""
    return mix(*((0, strength, shaped(tone(8 * lifetime, curve((0, pitch * multiple))), decay(lifetime / multiple)))
                 for multiple, strength in modes))


def burst(pitch, lifetime, chance):
    """The short hiss of two things meeting."""
    return shaped(band_pass(noise(8 * lifetime, chance), pitch, 1.2), decay(lifetime))


def bubble(pitch, lifetime):
    """A bubble in water rings, and its pitch rises as it nears the surface."""
    return shaped(tone(7 * lifetime, lambda time: pitch * (1 + 0.3 * time / lifetime)), decay(lifetime, 0.001))


def _state_variable_filter(sound, pitch, sharpness):
    """Yields the low and the band output for each sample; stays stable while the pitch moves."""
    pitch_at = pitch if callable(pitch) else lambda _: pitch
    band_state = low_state = 0
    for index, sample in enumerate(sound):
        gain = math.tan(math.pi * pitch_at(index / RATE) / RATE)
        band = (band_state + gain * (sample - low_state)) / (1 + gain * (gain + 1 / sharpness))
        low = low_state + gain * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        yield low, band
