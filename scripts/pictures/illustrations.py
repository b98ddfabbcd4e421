"""The pictures beside the settings: material leaves the printer at the top, and blue marks what is set."""

from functools import partial

from drawing import BLUE, GRAY, GREEN, INK, LINER, LINER_EDGE, ORANGE, PALE, SLATE, WHITE, Pen

WIDTH, HEIGHT = 114, 145
STRIP = "#f3f6fa"
SLOT_Y = 17
LABEL_WIDTH, LABEL_HEIGHT, GAP = 64, 84, 5
LABEL_X, LABEL_Y = 52, 80  # centre


def motif(pen, color=INK, accent=ORANGE):
    """What is printed, 40 x 64 around the origin. No two of its turned or mirrored forms look alike."""
    pen.write("R", -10, -17, 25, color, weight=2)
    pen.disc(14, -26, 5.5, accent)
    pen.box(6, -14, 20, -12, color)
    pen.box(6, -9, 16, -7, color)
    pen.barcode(-20, 4, 20, color)
    pen.box(-20, 28, 4, 31, color)


def landscape_motif(pen):
    """The same, set 66 x 42."""
    pen.write("R", -23, -6, 25, INK, weight=2)
    pen.disc(27, -15, 5.5, ORANGE)
    pen.box(-6, -19, 14, -17, INK)
    pen.box(-6, -14, 8, -12, INK)
    pen.barcode(-6, -5, 26, INK)
    pen.box(-33, 18, -12, 21, INK)


def material(pen, continuous):
    """Labels on their liner or a continuous strip, around the origin and running off both ends."""
    half = LABEL_WIDTH / 2
    if continuous:
        pen.box(-half - 4, -300, half + 4, 300, STRIP, edge=GRAY)
        return
    pen.box(-half - 4, -300, half + 4, 300, LINER, edge=LINER_EDGE)
    for index in range(-2, 3):
        top = index * (LABEL_HEIGHT + GAP) - LABEL_HEIGHT / 2
        pen.box(-half, top, half, top + LABEL_HEIGHT, WHITE, 5, GRAY)


def printer(pen, left, right):
    pen.box(0, 0, WIDTH, SLOT_Y, WHITE)
    pen.box(left, 2, right, SLOT_Y + 4, SLATE, 4)
    pen.box(left + 5, SLOT_Y - 2, right - 5, SLOT_Y + 1, INK, 1.5)
    pen.disc(right - 9, 8.5, 2, "#6fe09a")
    pen.box(left + 7, 7, left + 25, 10, GRAY, 1.5)


def torn_end(pen, left, right):
    teeth = [(x, HEIGHT - 2 - index % 2 * 3) for index, x in enumerate(range(left, right + 1, 4))]
    pen.fill(teeth + [(right + 1, HEIGHT + 1), (left - 1, HEIGHT + 1)], WHITE)
    pen.line(teeth, GRAY)


def feed_arrow(pen, x, top=30):
    pen.arrow((x, top), (x, top + 26), GRAY, 3)


def scene(continuous=False):
    """The picture's pen, and one whose origin is the centre of the label."""
    pen = Pen.on_sheet(WIDTH, HEIGHT)
    label = pen.at(LABEL_X, LABEL_Y)
    material(label, continuous)
    printer(pen, 6, 98)
    torn_end(pen, LABEL_X - 36, LABEL_X + 36)
    return pen, label


def orientation(kind, rotated, mirrored):
    pen, label = scene(kind == "continuous")
    feed_arrow(pen, 101)
    turn = 180 if rotated else 0
    if kind == "landscape":
        landscape_motif(label.at(0, 0, turn=turn - 90, mirror=mirrored))
    else:
        motif(label.at(0, 0, turn=turn, mirror=mirrored))
    return pen


def alignment(side, continuous):
    """`side` is -1, 0 or 1."""
    pen = Pen.on_sheet(WIDTH, HEIGHT)
    centre, scale, half = WIDTH // 2 + side * 30, 5 / 9, 20
    strip = pen.at(centre, 54, scale)
    material(strip, continuous)
    for index in range(2):
        motif(strip.at(0, index * (LABEL_HEIGHT + GAP)))
    printer(pen, 1, WIDTH - 1)
    torn_end(pen, centre - half, centre + half)
    for edge in (-1, 1):
        pen.dashes((WIDTH / 2 + edge * 50.5, 24), (WIDTH / 2 + edge * 50.5, HEIGHT - 3), BLUE if edge == side else PALE)
        if edge != side:
            pen.arrow((centre + edge * (half + (50 if side else 26)), 79), (centre + edge * (half + 3), 79), BLUE, 3)
    return pen


def dimension(pen, start, end):
    middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
    pen.arrow(middle, start, BLUE)
    pen.arrow(middle, end, BLUE)


def label_size():
    pen, label = scene()
    feed_arrow(pen, 101)
    x, y = LABEL_WIDTH / 2 - 1, LABEL_HEIGHT / 2 - 1
    dimension(label, (-x, 24), (x, 24))
    dimension(label, (16, -y), (16, y))
    label.write("X", -8, 13, 10, BLUE)
    label.write("Y", 6, -14, 10, BLUE)
    return pen


def offset(axis, continuous=False):
    """The print moves from its pale place to its black one."""
    pen, label = scene(continuous)
    feed_arrow(pen, 101)
    dx, dy = (11, 0) if axis == "X" else (0, 16)
    for sign, color in ((-1, PALE), (1, INK)):
        spot = label.at(sign * dx - (0 if dx else 8), sign * dy + (10 if dx else 0))
        spot.write("R", 0, -6 if dx else -3, 18, color, weight=2)
        spot.box(-8, 9, 8, 12, color)
    if axis == "X":
        label.arrow((-14, -16), (16, -16), BLUE, 3)
        label.write("X", 0, -29, 10, BLUE)
    else:
        label.arrow((18, -12), (18, 22), BLUE, 3)
        label.write("Y", 18, -23, 10, BLUE)
    return pen


def job(*strips):
    """The pages of a job, in the order in which they are printed."""
    pen = Pen.on_sheet(WIDTH, HEIGHT)
    colors = {"1": BLUE, "2": ORANGE, "3": GREEN}
    for row, pages in enumerate(strips):
        half = len(pages) * 17 + 2
        strip = pen.at(WIDTH / 2, 72 + (row - (len(strips) - 1) / 2) * (48 if len(strips) > 2 else 56))
        strip.box(-half, -21, half, 21, LINER, edge=LINER_EDGE)
        for index, page in enumerate(pages):
            label = strip.at(index * 34 + 19 - half, 0)
            label.box(-15, -18, 15, 18, WHITE, 4, GRAY)
            label.write(page, 0, 0, 17, colors[page], weight=2)
    return pen


ILLUSTRATIONS = {
    "label_size": label_size,
    "x_offset": partial(offset, "X"),
    "y_offset": partial(offset, "Y"),
    "continuous_x_offset": partial(offset, "X", continuous=True),
    "collated": partial(job, "123", "123"),
    "uncollated": partial(job, "11", "22", "33"),
    **{f"{prefix}align_{name}": partial(alignment, side, continuous=bool(prefix))
       for prefix in ("", "continuous_")
       for name, side in (("left", -1), ("center", 0), ("right", 1))},
    **{kind + rotated + mirrored: partial(orientation, kind, bool(rotated), bool(mirrored))
       for kind in ("portrait", "landscape", "continuous")
       for rotated in ("", "_rotated")
       for mirrored in ("", "_mirrored")},
}
