"""The logo and the printers of the information page, drawn for 144 dpi."""

from drawing import BLUE, GRAY, INK, LINER, LINER_EDGE, ORANGE, PALE, SLATE, WHITE, Pen, arc
from illustrations import motif

SHADOW = "#e9ecf0"
LIGHT = "#e4e9ee"
DISPLAY = "#a9dcf5"


def logo():
    pen = Pen.on_sheet(270, 66)
    pen.box(2, 6, 56, 60, BLUE, 10)
    # The label's corner is peeling off.
    pen.fill([(57, 41), (57, 61), (37, 61)], WHITE)
    pen.fill([(56, 42), (38, 60), (38, 46)] + arc(42, 46, 4, 4, 180, 270), ORANGE)
    pen.write("Z", 24, 31, 26, WHITE, weight=2.3)
    pen.write("ZELTRIN", 82, 33, 29, INK, weight=1.9)
    return pen


def printer_sheet():
    """Room for a drawing of 270 x 210, reduced to what the page leaves it in the printer's sheet at 120 dpi."""
    return Pen.on_sheet(234, 182).at(0, 0, 234 / 270)


def cabinet(pen, x, y, width, depth, height, colors):
    """A box whose nearest upright edge starts at (x, y). Returns pens for its front (left) and its side."""
    front, side = pen.at(x - width, y - width * 0.16, rise=-0.16), pen.at(x, y, rise=0.3)
    corners = [(0, 0), (-width, -width * 0.16), (depth - width, -width * 0.16 - depth * 0.3), (depth, -depth * 0.3)]
    pen.at(x, y).fill(corners, colors[0])
    front.box(0, 0, width, height, colors[1])
    side.box(0, 0, depth, height, colors[2])
    return front, side


def spool(pen, x, y, radius, color):
    pen.fill(arc(x, y, radius * 0.9, radius), color)
    pen.fill(arc(x, y, 9, 10), "#b98d55")
    pen.fill(arc(x, y, 5.4, 6), SLATE)


def panel(pen, left, top):
    pen.box(left, top, left + 46, top + 26, DISPLAY, 3, INK)
    pen.box(left + 6, top + 7, left + 38, top + 10, BLUE)
    pen.box(left + 6, top + 15, left + 26, top + 18, BLUE)
    for index, color in enumerate(("#6fe09a", PALE, ORANGE)):
        pen.disc(left + 7 + index * 16, top + 37, 5, color)


def label_printer():
    pen = printer_sheet()
    pen.fill([(8, 168), (136, 192), (268, 150), (150, 120)], SHADOW)
    front, side = cabinet(pen, 136, 68, 118, 122, 116, (LIGHT, SLATE, PALE))
    side.box(0, 104, 122, 116, GRAY)
    side.box(16, 14, 108, 90, "#34414f", 8, SLATE)
    spool(side, 74, 54, 31, WHITE)
    spool(side, 33, 34, 14, INK)
    side.line([(74, 84.5), (18, 78)], WHITE, 1.5)
    front.box(0, 104, 118, 116, INK)
    front.box(0, 0, 118, 4, BLUE)
    panel(front, 12, 14)
    front.box(86, 14, 106, 34, BLUE, 4)
    front.write("Z", 96, 24, 10, WHITE)
    front.box(14, 66, 104, 76, INK, 4)
    front.box(30, 71, 88, 145, LINER, edge=LINER_EDGE)
    front.box(34, 71, 84, 80, WHITE)
    front.box(34, 84, 84, 141, WHITE, 4, GRAY)
    motif(front.at(59, 112.5, 0.75))
    return pen


def print_module():
    pen = printer_sheet()
    # The packaging film that runs under the module.
    film = pen.at(4, 143, rise=-0.16)
    film.fill([(0, 22), (200, 22), (262, -8), (62, -8)], "#dcedf8")
    for left in (22, 76):
        for bar, width in ((0, 3), (5, 1.5), (9, 4), (15, 1.5), (19, 3), (24, 1.5), (28, 3)):
            x = left + bar
            film.fill([(x, 18), (x + width, 18), (x + width + 22, 7), (x + 22, 7)], INK)
    film.arrow((188, 13), (146, 13), BLUE, 3.5)
    front, side = cabinet(pen, 196, 52, 146, 62, 112, (LIGHT, PALE, SLATE))
    side.box(0, 0, 62, 4, BLUE)
    panel(side, 8, 18)
    front.box(0, 0, 146, 4, BLUE)
    front.box(8, 12, 138, 104, "#f4f6f8", 6, GRAY)
    front.line([(16, 48), (22, 90), (66, 116), (80, 116), (124, 90), (123, 46)], INK, 2)
    spool(front, 42, 46, 29, INK)
    spool(front, 106, 44, 19, INK)
    for x in (27, 119):
        front.disc(x, 87, 5, GRAY)
    front.box(60, 82, 86, 106, SLATE, 3)
    front.fill([(62, 106), (84, 106), (79, 115), (67, 115)], ORANGE)
    return pen


PRODUCTS = {"logo": logo, "label_printer": label_printer, "print_module": print_module}
