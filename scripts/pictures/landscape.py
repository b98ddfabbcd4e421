"""A made-up photograph: hazy mountain ridges above a lake, under a low sun. The same on every run."""

import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

SHORE = 0.74  # of the height
SUN = (0.70, 0.27)

# From the farthest to the nearest: the height of the foot, that of the peaks above it, and the grey of the rock.
RIDGES = [(0.56, 0.42, 150), (0.64, 0.30, 104), (0.71, 0.20, 62), (0.75, 0.09, 24)]


def noise(rng, size, cells, octaves):
    """Smooth random greys around 128; each octave adds finer and fainter detail."""
    total = None
    for octave in reversed(range(octaves)):
        grid = (cells[0] << octave, cells[1] << octave)
        layer = Image.frombytes("L", grid, rng.randbytes(grid[0] * grid[1])).resize(size, Image.Resampling.BICUBIC)
        total = Image.blend(layer, total, 0.5) if total else layer
    return total


def gradient(size, top, bottom):
    return Image.linear_gradient("L").resize(size).point(lambda level: top + (bottom - top) * level / 255)


def textured(picture, texture, strength):
    return ImageChops.add(picture, texture.point(lambda level: 128 + (level - 128) * strength), offset=-128)


def sky(rng, size):
    width, height = size
    picture = textured(gradient(size, 95, 330), noise(rng, size, (3, 9), 6), 0.55)
    x, y = SUN[0] * width, SUN[1] * height
    for radius, blur in ((0.075 * width, 0.06 * width), (0.045 * width, 0.002 * width)):
        glow = Image.new("L", size)
        ImageDraw.Draw(glow).ellipse((x - radius, y - radius, x + radius, y + radius), 255)
        picture.paste(255, mask=glow.filter(ImageFilter.GaussianBlur(blur)))
    return picture


def skyline(rng):
    """Heights within 0..1, by halving the stretches between a few peaks and saddles again and again."""
    heights = [rng.uniform(0.55, 1) if index % 2 else rng.uniform(0.1, 0.45) for index in range(6)]
    for step in range(7):
        middles = [(a + b) / 2 + rng.uniform(-0.16, 0.16) * 0.6**step for a, b in zip(heights, heights[1:])]
        heights = [height for pair in zip(heights, middles) for height in pair] + heights[-1:]
    return heights


def add_ridge(rng, picture, foot, rise, grey):
    width, height = picture.size
    line = skyline(rng)
    outline = [(width * index / (len(line) - 1), height * (foot - rise * peak)) for index, peak in enumerate(line)]
    shape = Image.new("L", picture.size)
    ImageDraw.Draw(shape).polygon(outline + [(width, height), (0, height)], 255)

    rock = textured(Image.new("L", picture.size, grey), noise(rng, picture.size, (14, 5), 6), grey / 260)
    # Mist gathers at the foot.
    mist = Image.linear_gradient("L").resize(picture.size)
    mist = mist.point(lambda level: (grey + 20) * min(1, max(0, 1 + (level / 255 - foot) / rise))**2)
    rock.paste(235, mask=mist)
    picture.paste(rock, mask=shape)


def add_lake(rng, picture):
    width, height = picture.size
    shore = round(SHORE * height)
    size = (width, height - shore)
    mirror = ImageOps.flip(picture.crop((0, height // 8, width, shore))).resize(size)
    water = mirror.filter(ImageFilter.GaussianBlur(width / 300)).point(lambda level: 12 + level * 0.8)
    picture.paste(textured(water, noise(rng, size, (7, 40), 3), 0.3), (0, shore))


def landscape(size):
    """In grey."""
    rng = random.Random(11)
    picture = sky(rng, size)
    for ridge in RIDGES:
        add_ridge(rng, picture, *ridge)
    add_lake(rng, picture)
    return picture
