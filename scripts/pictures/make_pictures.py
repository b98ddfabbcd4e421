#!/usr/bin/python3
"""Draws the pages' pictures and icons, the preview's labels and the samples' product pictures anew.

Needs python3-pil and fonts-dejavu-core.
"""

import sys
from pathlib import Path

from PIL import Image

sys.dont_write_bytecode = True

from drawing import Pen
from icons import ICONS
from illustrations import ILLUSTRATIONS
from products import PRODUCTS
from sample_labels import SAMPLE_LABELS, sample_label

ROOT = Path(__file__).resolve().parents[2]
ICON_SIZES = (48, 32, 24, 20, 16)


def save_bitmap(pen, path):
    # This method keeps the white of the background exact, so that no box shows on the page.
    picture = pen.finished().convert("RGB")
    picture.quantize(256, Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(path)


def save_icon(draw, path):
    frames = []
    for size in ICON_SIZES:
        pen = Pen.on_sheet(size, size, background=(0, 0, 0, 0))
        draw(pen.at(0, 0, size / 32))
        frames.append(pen.finished())
    frames[0].save(path, sizes=[frame.size for frame in frames], append_images=frames[1:], bitmap_format="bmp")


def main():
    for name, draw in ILLUSTRATIONS.items():
        save_bitmap(draw(), ROOT / f"src/resources/pictures/{name}.bmp")
    for name, draw in ICONS.items():
        save_icon(draw, ROOT / f"src/resources/pictures/{name}.ico")
    for name, arguments in SAMPLE_LABELS.items():
        sample_label(*arguments).save(ROOT / f"src/resources/previews/{name}.bmp")
    for name, draw in PRODUCTS.items():
        save_bitmap(draw(), ROOT / f"samples/pictures/{name}.bmp")


if __name__ == "__main__":
    main()
