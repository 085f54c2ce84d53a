# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the app's two short sounds (run once; the WAV files are committed)."""
import math
import struct
import wave

RATE = 22050


def tone(parts, path):
    frames = bytearray()
    for freq, seconds in parts:
        n = int(RATE * seconds)
        for i in range(n):
            # Short fade in and out so the tone does not click.
            env = min(1.0, i / (0.005 * RATE), (n - i) / (0.03 * RATE))
            sample = 0.5 * env * math.sin(2 * math.pi * freq * i / RATE)
            frames += struct.pack("<h", int(sample * 32767))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


tone([(880, 0.09)], "turn.wav")
tone([(660, 0.09), (990, 0.14)], "saved.wav")
