"""The recipes of the sound effects that are not played by instruments."""

import math
from collections.abc import Callable
from dataclasses import dataclass

from studio.desk import RATE
from studio.synth import band_pass, bubble, burst, curve, decay, low_pass, mix, noise, shaped, struck, times, tone

WOOD = ((1, 1), (1.58, 0.55), (2.43, 0.4), (3.9, 0.2))
METAL = ((1, 1), (1.47, 0.7), (2.09, 0.6), (2.56, 0.4), (3.7, 0.25))
GLASS = ((1, 1), (2.32, 0.45), (4.25, 0.15))
CHIME = ((1, 1), (2.76, 0.25), (5.4, 0.06))


def menu_button(chance):
    """A wooden button goes down and springs back."""
    return mix((0, 1, struck(587, 0.028, WOOD)),
               (0, 0.35, burst(2600, 0.003, chance)),
               (0, 0.4, shaped(tone(0.12, curve((0, 290), (0.05, 170))), decay(0.018))),
               (0.05, 0.45, struck(880, 0.022, WOOD)))


def figure(chance):
    """A figure is snatched: a snap at once, then a swish and a sparkle as it flies off."""
    pop = shaped(tone(0.25, curve((0, 260), (0.06, 700), (0.25, 820))), decay(0.04))
    swish = shaped(band_pass(noise(0.32, chance), curve((0, 700), (0.3, 4200)), 2.5),
                   curve((0, 0), (0.07, 1), (0.16, 0.45), (0.32, 0)))
    return mix((0, 0.6, burst(2100, 0.005, chance)),
               (0, 0.6, struck(392, 0.025, WOOD)),
               (0, 1, pop),
               (0.01, 0.4, swish),
               (0.06, 0.25, struck(1175, 0.08, CHIME)),
               (0.12, 0.22, struck(1760, 0.09, CHIME)))


def clock(chance):
    """Four hurried beats of a pendulum clock, evenly spaced across the joint of a one-second loop."""
    layers = []
    for beat, (pitch, strength) in enumerate(((1180, 1), (860, 0.85), (1165, 0.9), (870, 0.8))):
        start = 0.004 + beat / 4
        layers += [(start, strength, struck(pitch, 0.014, WOOD)),
                   (start, 0.4 * strength, struck(pitch / 3.7, 0.024, WOOD)),
                   (start, 0.4 * strength, burst(4200, 0.002, chance)),
                   (start + 0.028, 0.14, struck(2900, 0.008, METAL))]
    return mix(*layers)


def door(chance):
    """The latch lifts, the hinge groans, and the heavy door bumps against the wall."""
    # A hinge sticks and slips: each slip is a knock, and quick knocks are heard as a pitch.
    slips_a_second = curve((0, 22), (0.18, 60), (0.3, 190), (0.55, 330), (0.68, 290), (0.8, 380), (0.95, 70))
    slips, wound = [], 0
    for time in times(0.95):
        wound += slips_a_second(time) * (1 + 0.05 * math.sin(70 * time)) * chance.uniform(0.4, 1.6) / RATE
        slips.append(chance.uniform(0.6, 1) if wound >= 1 else 0)
        wound %= 1
    planks = mix(*((0, strength, band_pass(slips, pitch, 11))
                   for pitch, strength in ((310, 0.7), (640, 1), (1010, 0.9), (1570, 0.6), (2450, 0.3))))
    creak = shaped(low_pass(planks, 4000), curve((0, 0.5), (0.3, 1), (0.8, 0.8), (0.95, 0)))
    draught = shaped(band_pass(noise(1.2, chance), curve((0, 250), (1.2, 600)), 2), curve((0, 0), (0.7, 1), (1.2, 0)))
    return mix((0.01, 0.55, struck(1250, 0.02, METAL)),
               (0.01, 0.4, burst(3000, 0.004, chance)),
               (0.08, 0.6, struck(760, 0.035, METAL)),
               (0.08, 0.5, struck(190, 0.04, WOOD)),
               (0.16, 0.9, creak),
               (0.2, 0.12, draught),
               (1.1, 0.8, struck(98, 0.07, WOOD)),
               (1.1, 0.4, burst(420, 0.02, chance)))


def bottle(chance):
    """The bottle's hiccup, timed to its idle act: it gurgles, the cork pops at 0.36 s and drops back at 0.73 s."""
    gurgle = [(0.045 * index, 0.15 + 0.04 * index, bubble(chance.uniform(240, 330) + 30 * index, 0.022))
              for index in range(7)]
    fizz = [(chance.uniform(0.42, 0.68), chance.uniform(0.06, 0.2), bubble(chance.uniform(900, 2200), 0.008))
            for _ in range(9)]
    pop = shaped(tone(0.2, curve((0, 330), (0.02, 620), (0.2, 660))), decay(0.026))
    return mix(*gurgle, *fizz,
               (0.36, 1, pop),
               (0.36, 0.5, burst(1500, 0.006, chance)),
               (0.73, 0.5, struck(440, 0.018, WOOD)),
               (0.73, 0.2, struck(2350, 0.07, GLASS)))


def drop(chance):
    """A drip falls into a puddle, and throws up a smaller one."""
    return mix((0, 0.25, burst(5200, 0.0015, chance)),
               (0.008, 1, bubble(930, 0.02)),
               (0.01, 0.08, burst(3800, 0.02, chance)),
               (0.12, 0.22, bubble(1650, 0.009)))


def thunder(chance, claps, brightness):
    """Thunder is many shock waves arriving from along the bolt. The claps are (start, strength, lifetime)."""
    def strength_at(time):
        return sum(strength * decay(lifetime, 0.02)(max(0, time - start)) for start, strength, lifetime in claps)

    seconds = 3.5
    shocks = [0.0] * len(times(seconds))
    for _ in range(1300):
        start, width = chance.randrange(len(shocks) - 400), chance.randrange(20, 400)
        height = chance.random() ** 4
        for offset in range(width):
            shocks[start + offset] += height * (1 - 2 * offset / width)
    surges = curve(*((tenth / 10, chance.uniform(0.45, 1)) for tenth in range(36)))
    roar = mix((0, 1, shocks), (0, 0.3, noise(seconds, chance)))
    rumble = shaped(low_pass(noise(seconds, chance), 130), curve((0, 0), (0.3, 1), (1.8, 0.6), (seconds, 0)))
    return mix((0, 1, shaped(shaped(low_pass(roar, brightness), strength_at), surges)), (0, 0.22, rumble))


def near_thunder(chance):
    """One sharp crack overhead, which dies away."""
    return thunder(chance, ((0, 1, 0.22), (0.12, 0.5, 0.9)), curve((0, 7000), (0.35, 1900), (1.2, 600), (3.5, 220)))


def rolling_thunder(chance):
    """Three claps that tumble over the hills."""
    return thunder(chance, ((0, 0.8, 0.3), (0.62, 1, 0.35), (1.4, 0.7, 0.7)),
                   curve((0, 2200), (0.6, 700), (0.66, 1900), (1.38, 500), (1.45, 1100), (3.5, 220)))


def far_thunder(chance):
    """A dull boom, and a long growl that swells before it fades."""
    return thunder(chance, ((0, 0.7, 0.4), (0.5, 0.4, 1), (0.8, 0.4, 1), (1.1, 0.4, 1)),
                   curve((0, 650), (0.5, 330), (1.2, 520), (3.5, 170)))


@dataclass
class Effect:
    """A recipe and how it is finished."""

    recipe: Callable
    seconds: float
    loudness: int  # of its loudest moment, in LUFS
    reverb: int  # from 0 (dry, and one channel) to 100


# The thunders, the drip and the bottle come back again and again, so they stay a little below the rest.
EFFECTS = {
    "menu_button": Effect(menu_button, 0.25, -23, 0),
    "figure": Effect(figure, 0.7, -18, 25),
    "clock": Effect(clock, 1, -23, 0),
    "door": Effect(door, 1.9, -19, 45),
    "bottle": Effect(bottle, 1.3, -23, 25),
    "drop": Effect(drop, 1.1, -22, 75),
    "thunder_1": Effect(near_thunder, 3.6, -21, 70),
    "thunder_2": Effect(rolling_thunder, 3.6, -22, 70),
    "thunder_3": Effect(far_thunder, 3.6, -23, 70),
}
