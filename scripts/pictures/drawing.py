"""A small vector pen on top of Pillow. Every shape is a polygon, so any drawing can be turned and mirrored."""

import math

from PIL import Image, ImageDraw

SUPERSAMPLING = 8

WHITE = "#ffffff"
INK = "#1c2530"
SLATE = "#46566a"
GRAY = "#8e9aa8"
PALE = "#cdd4dc"
LINER = "#f6e3a6"
LINER_EDGE = "#d9bd68"
BLUE = "#0a6cd0"
GREEN = "#2b9d55"
ORANGE = "#ee7d16"


def arc(x, y, rx, ry, start=0, end=360):
    """Points on an ellipse; degrees run clockwise from three o'clock."""
    angles = (math.radians(start + (end - start) * step / 48) for step in range(49))
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def rounded(left, top, right, bottom, r):
    return (arc(right - r, top + r, r, r, -90, 0) + arc(right - r, bottom - r, r, r, 0, 90) +
            arc(left + r, bottom - r, r, r, 90, 180) + arc(left + r, top + r, r, r, 180, 270))


# Our own stroke letters, 6 wide and 10 high, so that the pictures depend on no installed font.
GLYPHS = {
    "E": [[(6, 0), (0, 0), (0, 10), (6, 10)], [(0, 5), (5, 5)]],
    "I": [[(3, 0), (3, 10)], [(1, 0), (5, 0)], [(1, 10), (5, 10)]],
    "L": [[(0, 0), (0, 10), (6, 10)]],
    "N": [[(0, 10), (0, 0), (6, 10), (6, 0)]],
    "R": [[(0, 10), (0, 0)] + arc(3.2, 2.7, 2.7, 2.7, -90, 90) + [(0, 5.4)], [(3, 5.4), (6, 10)]],
    "T": [[(0, 0), (6, 0)], [(3, 0), (3, 10)]],
    "X": [[(0, 0), (6, 10)], [(6, 0), (0, 10)]],
    "Y": [[(0, 0), (3, 5.5), (6, 0)], [(3, 5.5), (3, 10)]],
    "Z": [[(0, 0), (6, 0), (0, 10), (6, 10)]],
    "1": [[(1, 2), (3.6, 0), (3.6, 10)]],
    "2": [arc(3, 2.8, 2.8, 2.8, -170, 35) + [(0, 10), (6, 10)]],
    "3": [arc(3, 2.4, 2.6, 2.4, -160, 100), arc(3, 7.4, 2.9, 2.6, -100, 160)],
}


class Pen:
    """Draws in the pixels of the finished picture, or in a frame derived from them with `at`."""

    def __init__(self, image, place):
        self.image = image
        self.place = place

    @classmethod
    def on_sheet(cls, width, height, background=WHITE):
        image = Image.new("RGBA", (width * SUPERSAMPLING, height * SUPERSAMPLING), background)
        return cls(image, lambda x, y: (x * SUPERSAMPLING - 0.5, y * SUPERSAMPLING - 0.5))

    def finished(self):
        return self.image.convert("RGBa").reduce(SUPERSAMPLING).convert("RGBA")

    def at(self, x, y, scale=1, turn=0, mirror=False, rise=0):
        """A pen with its origin at (x, y). It turns clockwise, then mirrors; `rise` slants the x axis."""
        cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))

        def place(u, v):
            across = (u * cos - v * sin) * (-1 if mirror else 1)
            return self.place(x + across, y + u * sin + v * cos - across * rise)

        return Pen(self.image, place)

    def fill(self, points, color):
        ImageDraw.Draw(self.image).polygon([self.place(*point) for point in points], color)

    def disc(self, x, y, radius, color):
        self.fill(arc(x, y, radius, radius), color)

    def box(self, left, top, right, bottom, color, radius=0, edge=None):
        if edge:
            self.fill(rounded(left, top, right, bottom, radius), edge)
            left, top, right, bottom, radius = left + 1, top + 1, right - 1, bottom - 1, max(radius - 1, 0)
        self.fill(rounded(left, top, right, bottom, radius), color)

    def line(self, points, color, width=1):
        for point in points:
            self.disc(*point, width / 2, color)
        for start, end in zip(points, points[1:]):
            self.along(start, end).box(0, -width / 2, math.dist(start, end), width / 2, color)

    def along(self, start, end):
        return self.at(*start, turn=math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])))

    def dashes(self, start, end, color):
        for offset in range(0, int(math.dist(start, end)) - 2, 5):
            self.along(start, end).box(offset, -0.5, offset + 3, 0.5, color)

    def arrow(self, start, end, color, width=2):
        pen, length, head = self.along(start, end), math.dist(start, end), 2 + 2 * width
        pen.box(0, -width / 2, length - head + 1, width / 2, color)
        pen.fill([(length, 0), (length - head, -head * 0.6), (length - head, head * 0.6)], color)

    def write(self, text, x, y, height, color, weight=1.8):
        """(x, y) is the centre of the first letter."""
        for index, letter in enumerate(text):
            for stroke in GLYPHS[letter]:
                self.at(x, y, height / 10).at(index * 9.6 - 3, -5).line(stroke, color, weight)

    def barcode(self, left, top, height, color):
        """40 wide, in whole pixels so that the bars stay sharp."""
        for index, width in enumerate(map(int, "111122113112112112211311113")):
            if index % 2 == 0:
                self.box(left, top, left + width, top + height, color)
            left += width
