"""The mixing desk: SoX, and the meters."""

import math
import operator
import statistics
import subprocess
from array import array

RATE = 44100
RAW = ("-t", "f32", "-r", RATE)
# The ear's sensitivity, after the K weighting of ITU-R BS.1770.
K_WEIGHTING = ("treble", 4, 1682, "0.707q", "highpass", 38, "0.5q")


def sox(*arguments, feed=None):
    """Runs SoX repeatably and returns what it writes to standard output."""
    command = ["sox", "-R", "-V1", *map(str, arguments)]
    return subprocess.run(command, input=feed, stdout=subprocess.PIPE, check=True).stdout


def write_mono(samples, path):
    """Saves samples as a file, leaving room above their peak for the reverberation."""
    scale = 0.25 / max(map(abs, samples))
    sox(*RAW, "-c", 1, "-", path, feed=array("f", (sample * scale for sample in samples)).tobytes())


def read_stereo(path, *effects):
    """The interleaved samples of a file, as the game's two speakers get them."""
    return array("f", sox(path, *RAW, "-c", 2, "-", *effects))


def decibels_to_gain(decibels):
    """The factor on samples that changes their level by so much."""
    return 10 ** (decibels / 20)


def peak(samples):
    """The highest sample, in dB below full scale."""
    return 20 * math.log10(max(1e-6, max(samples), -min(samples)))


def rms(samples):
    """The mean power of samples, in dB below full scale."""
    return 10 * math.log10(max(1e-12, statistics.fmean(sample * sample for sample in samples)))


def integrated_loudness(path):
    """How loud a file is on the whole, in LUFS; its silences and tails do not count."""
    powers = [power for power in _powers(path) if _lufs(power) > -70]
    gate = statistics.fmean(powers) / 10
    return _lufs(statistics.fmean(power for power in powers if power > gate))


def momentary_loudness(path):
    """How loud the loudest 400 ms of a file are, in LUFS."""
    return _lufs(max(_powers(path)))


def _powers(path):
    """The weighted power of each stretch of 400 ms, at steps of 100 ms."""
    # Halved on the way through the filter, which would otherwise clip.
    samples = read_stereo(path, "vol", 0.5, *K_WEIGHTING, "pad", 0, 0.4)
    step = 2 * RATE // 10
    slices = (samples[at:at + step] for at in range(0, len(samples), step))
    energies = [4 * sum(map(operator.mul, part, part)) for part in slices]
    return [sum(energies[at:at + 4]) / (0.4 * RATE) for at in range(len(energies) - 3)]


def _lufs(power):
    return -0.691 + 10 * math.log10(max(power, 1e-12))
