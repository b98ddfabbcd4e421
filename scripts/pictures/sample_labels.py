"""The sample labels of the quality preview. Text, fine lines, ramps and a photograph each show other settings."""

import functools
import math

from PIL import Image, ImageColor, ImageDraw, ImageFont, ImageOps

from drawing import Pen, arc
from landscape import landscape

# Every label is laid out on the grid of the one for 300 dpi.
WIDTH, HEIGHT = 525, 664
LEFT, RIGHT = 24, 501
TEXT_SUPERSAMPLING = 4
FONTS = "/usr/share/fonts/truetype/dejavu/"
REGULAR, BOLD, SERIF = "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif-Bold.ttf"

BLACK, WHITE = "#000000", "#ffffff"
RED, YELLOW, GREEN, BLUE, ORANGE = "#ef4136", "#fff200", "#00b25a", "#009fdb", "#f79428"

# An EAN-8 from the range for use within a company, so that it is nobody's product.
ARTICLE = "20263010"
EAN_DIGITS = "0001101 0011001 0010011 0111101 0100011 0110001 0101111 0111011 0110111 0001011".split()


class Label:
    """Shapes and text have smooth edges, as an application gives them; `dots` draws single printer dots."""

    def __init__(self, size):
        self.scale = size[0] / WIDTH
        self.image = Image.new("RGB", size, WHITE)
        self.dots = ImageDraw.Draw(self.image)

    def pixels(self, *lengths):
        return [round(length * self.scale) for length in lengths]

    def shapes(self, draw):
        pen = Pen.on_sheet(*self.image.size, background=(0, 0, 0, 0))
        draw(pen.at(0, 0, self.scale))
        layer = pen.finished()
        self.image.paste(layer, mask=layer)

    def text(self, x, baseline, text, size, font=REGULAR, color=BLACK, align="l"):
        scale = self.scale * TEXT_SUPERSAMPLING
        mask = Image.new("L", [side * TEXT_SUPERSAMPLING for side in self.image.size])
        face = ImageFont.truetype(FONTS + font, round(size * scale))
        ImageDraw.Draw(mask).text((x * scale, baseline * scale), text, 255, face, anchor=align + "s")
        self.image.paste(color, mask=mask.reduce(TEXT_SUPERSAMPLING))

    def fill(self, box, make):
        """`make` gives a picture of the size asked for."""
        left, top, right, bottom = self.pixels(*box)
        self.image.paste(make((right - left, bottom - top)), (left, top))

    def rule(self, left, y, right, dots=1):
        left, y, right = self.pixels(left, y, right)
        self.dots.rectangle((left, y, right - 1, y + dots - 1), BLACK)


def heading(label, first, second):
    def shapes(pen):
        pen.box(LEFT, 22, LEFT + 54, 76, BLACK, 10)
        pen.fill([(79, 57), (79, 77), (59, 77)], WHITE)
        pen.fill([(78, 58), (60, 76), (60, 62)] + arc(64, 62, 4, 4, 180, 270), second)
        pen.write("Z", 46, 47, 26, WHITE, weight=2.3)
        pen.write("ZELTRIN", 104, 49, 31, BLACK, weight=1.9)
        pen.box(371, 28, RIGHT, 70, first, 21)

    label.shapes(shapes)
    label.text(436, 56, "PREMIUM", 19, BOLD, ink_on(first), "m")


def photograph(label, first, second):
    def shapes(pen):
        pen.box(LEFT, 322, RIGHT, 378, first)
        pen.disc(443, 326, 49, BLACK)
        pen.disc(443, 326, 45, second)

    label.fill((LEFT, 92, RIGHT, 323), lambda size: landscape((1431, 693)).resize(size, Image.Resampling.LANCZOS))
    label.shapes(shapes)
    label.text(40, 363, "Summit Resin", 37, SERIF, ink_on(first))
    label.text(443, 331, "300", 31, BOLD, align="m")
    label.text(443, 349, "METRES", 12, BOLD, align="m")


def facts(label):
    label.text(LEFT, 405, "Thermal transfer ribbon", 20, BOLD)
    label.text(RIGHT, 405, "No. ZR-110", 15, align="r")
    rows = [("Width", "110 mm", "Core", "25.4 mm"), ("Ink side", "out", "Batch", "A 2630-12")]
    label.rule(LEFT, 416, RIGHT, dots=2)
    for baseline, row in zip((436, 462), rows):
        for x, name, value in ((LEFT, *row[:2]), (281, *row[2:])):
            label.text(x, baseline, name, 14)
            label.text(x + 220, baseline, value, 14, BOLD, align="r")
        label.rule(LEFT, baseline + 8, RIGHT)


def ramp(size):
    return Image.linear_gradient("L").rotate(90).resize(size)


def ramps(label, colors):
    """All greys, and below them the same in ten steps, or each ribbon colour from black to white."""
    label.fill((LEFT, 484, RIGHT, 504), ramp)
    if not colors:
        steps = Image.frombytes("L", (11, 1), bytes(round(25.5 * step) for step in range(11)))
        label.fill((LEFT, 504, RIGHT, 524), lambda size: steps.resize(size, Image.Resampling.NEAREST))
    for index, color in enumerate(colors):
        top, bottom = (504 + 20 * edge / len(colors) for edge in (index, index + 1))
        label.fill((LEFT, top, RIGHT, bottom), lambda size: ImageOps.colorize(ramp(size), BLACK, WHITE, color))
    left, top, right, bottom = label.pixels(LEFT, 484, RIGHT, 524)
    label.dots.rectangle((left, top, right - 1, bottom - 1), outline=BLACK)


def barcode(label):
    left_half = "".join(EAN_DIGITS[int(digit)] for digit in ARTICLE[:4])
    right_half = "".join(EAN_DIGITS[int(digit)] for digit in ARTICLE[4:]).translate(str.maketrans("01", "10"))
    left, top, bottom, guard_bottom, module = label.pixels(LEFT + 4, 540, 604, 616, 3)
    # "|" is a guard bar, which reaches down between the digits.
    for index, bar in enumerate(f"|0|{left_half}0|0|0{right_half}|0|"):
        if bar != "0":
            x = left + index * module
            label.dots.rectangle((x, top, x + module - 1, guard_bottom if bar == "|" else bottom), BLACK)
    for centre, digits in ((17.5, ARTICLE[:4]), (49.5, ARTICLE[4:])):
        label.text((left + centre * module) / label.scale, 620, " ".join(digits), 16, align="m")


def fine_lines(label, first, second):
    """A star of rays, lines of one to four dots, and small print."""

    def shapes(pen):
        for degrees in range(0, 360, 15):
            pen.fill([(461, 580)] + arc(461, 580, 40, 40, degrees, degrees + 7.5), BLACK)
        pen.disc(461, 580, 10, first)
        for index in range(6):
            wave = [(254 + x, 584 + 6 * index + 4 * math.sin(x / 12 + index / 2)) for x in range(0, 149, 2)]
            pen.line(wave, (BLACK, first, second)[index % 3], 1 + index / 3)

    label.shapes(shapes)
    for dots in range(1, 5):
        left, top, right, bottom = label.pixels(215 + 38 * dots, 540, 250 + 38 * dots, 570)
        for x in range(left, right - dots + 1, 2 * dots):
            label.dots.rectangle((x, top, x + dots - 1, bottom), BLACK)
    label.text(WIDTH / 2, 645, "Resists scratches, oil and solvents  ·  Store dry at 5 to 35 °C  ·  Keep out of sunlight",
               11, align="m")


def ink_on(color):
    return BLACK if color == YELLOW else WHITE


def blend(start, end, steps):
    start, end = ImageColor.getrgb(start), ImageColor.getrgb(end)
    return [tuple(round(a + (b - a) * step / (steps - 1)) for a, b in zip(start, end)) for step in range(steps)]


def with_palette(picture, colors):
    """8 bits per pixel, with white, black and the ribbon colours exact."""
    palette = blend(BLACK, WHITE, 128 if colors else 256)
    for color in colors:
        palette += blend(color, WHITE, 32) + blend(color, BLACK, 32)
    # A colour printer's preview marks the colours of this sum, which would sprinkle the label with dots.
    palette = [entry for entry in palette if sum(entry) != 3 * 253]

    @functools.cache
    def nearest(color):
        return min(range(len(palette)), key=lambda index: math.dist(palette[index], color))

    indexed = Image.frombytes("P", picture.size, bytes(map(nearest, picture.getdata())))
    indexed.putpalette([component for entry in palette for component in entry])
    return indexed


def sample_label(size, *colors):
    first, second = (colors[0], colors[-1]) if colors else ("#303030", "#c8c8c8")
    label = Label(size)
    heading(label, first, second)
    photograph(label, first, second)
    facts(label)
    ramps(label, colors)
    barcode(label)
    fine_lines(label, first, second)
    return with_palette(label.image, colors)


# The arguments of sample_label.
SAMPLE_LABELS = {
    "label_200_dpi": [(348, 440)],
    "label_300_dpi": [(WIDTH, HEIGHT)],
    "label_600_dpi": [(1032, 1310)],
    "label_red_orange": [(WIDTH, HEIGHT), RED, ORANGE],
    "label_yellow": [(WIDTH, HEIGHT), YELLOW],
    "label_green_blue": [(WIDTH, HEIGHT), BLUE, GREEN],
}
