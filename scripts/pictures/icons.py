"""The icons beside notes, drawn on a grid of 32 x 32."""

from drawing import BLUE, INK, WHITE


def note(pen):
    pen.disc(16, 16, 15, BLUE)
    pen.disc(16, 8.5, 2.5, WHITE)
    pen.box(14, 13, 18, 26, WHITE, 1)


def warning(pen):
    corners = [(16, 4), (29, 28), (3, 28)]
    for color, width in (("#b87700", 5.5), ("#ffc62e", 3.5)):
        pen.line(corners + corners[:1], color, width)
        pen.fill(corners, color)
    pen.box(14, 10, 18, 21, INK, 1.5)
    pen.disc(16, 25, 2.2, INK)


ICONS = {"note": note, "warning": warning}
