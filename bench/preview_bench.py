"""Compares the preview's conversion with Pillow's convert("1"). Usage: preview_bench.py WINE PROGRAM

Both sides take turns and count with their fastest run, so that other load on the machine matters little.
"""

import random
import subprocess
import sys
import timeit
from collections import defaultdict
from pathlib import Path

from PIL import ImageOps

sys.path.append(str(Path(__file__).resolve().parents[1] / "scripts/pictures"))
from landscape import landscape, noise, textured

SIZE = (1032, 1310)
TURNS, RUNS = 5, 10


def photograph():
    grainy = textured(landscape(SIZE), noise(random.Random(1), SIZE, SIZE, 1), 0.05)
    return ImageOps.colorize(grainy, "#0b1424", "#fff6e0", "#7c86a0")


def main(wine, program):
    picture = photograph()
    pixels = Path(program).with_suffix(".pixels")
    pixels.write_bytes(picture.tobytes("raw", "BGRX", 0, -1))
    command = [wine, program, pixels, *map(str, (*SIZE, RUNS))]

    pillow, ours = [], defaultdict(list)
    for _ in range(TURNS):
        pillow += timeit.repeat(lambda: picture.convert("1"), number=1, repeat=RUNS)
        for line in subprocess.check_output(command, text=True).splitlines():
            name, milliseconds = line.split("\t")
            ours[name].append(float(milliseconds))

    reference = 1000 * min(pillow)
    print(f'Pillow convert("1") of {SIZE[0]} x {SIZE[1]} pixels {reference:.1f} ms')
    for name, times in ours.items():
        print(f"{name} {min(times):.1f} ms {min(times) / reference:.2f}x")


if __name__ == "__main__":
    main(*sys.argv[1:])
