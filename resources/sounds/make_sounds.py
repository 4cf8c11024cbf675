#!/usr/bin/env python3
"""Synthesizes the game's three sound effects into this folder."""
import math, random, struct, wave

RATE = 22050


def save(name, samples):
    with wave.open(name, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1, min(1, s)) * 30000)) for s in samples))


def env(i, n, attack=0.01, release=0.2):
    t = i / RATE
    d = n / RATE
    a = min(1.0, t / attack) if attack else 1.0
    r = min(1.0, (d - t) / release) if release else 1.0
    return a * max(0.0, r)


# Laser: a falling square-ish sweep.
n = int(0.35 * RATE)
phase = 0.0
laser = []
for i in range(n):
    f = 1800 * (1 - i / n) ** 2 + 120
    phase += 2 * math.pi * f / RATE
    laser.append(0.6 * math.tanh(3 * math.sin(phase)) * env(i, n, 0.005, 0.08))
save('Laser.wav', laser)

# OK3: a bright two-note chime.
n = int(0.6 * RATE)
ok = []
for i in range(n):
    t = i / RATE
    s = 0.0
    for start, f in ((0.0, 1046.5), (0.12, 1568.0)):
        if t >= start:
            u = t - start
            s += 0.35 * math.exp(-5 * u) * (math.sin(2 * math.pi * f * u)
                                             + 0.3 * math.sin(4 * math.pi * f * u))
    ok.append(s * env(i, n, 0.002, 0.05))
save('OK3.wav', ok)

# Applause: many short noise claps at random moments, swelling and fading.
random.seed(3)
n = int(1.8 * RATE)
app = [0.0] * n
for _ in range(420):
    at = random.randrange(n - 2000)
    amp = random.uniform(0.1, 0.35)
    lp = 0.0
    for k in range(1200):
        lp = 0.6 * lp + 0.4 * random.uniform(-1, 1)
        app[at + k] += amp * lp * math.exp(-k / 180)
app = [s * env(i, n, 0.25, 0.6) for i, s in enumerate(app)]
save('Applause.wav', app)
