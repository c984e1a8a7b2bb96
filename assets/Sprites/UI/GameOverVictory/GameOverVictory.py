"""The picture on a quest's summary: dawn over each region, or a grave by night. The hero's card lies over its left."""

from bake.art import *

SIZE = (840, 500)
SUN = (590, 250)
FRAME = (16, 16, SIZE[0] - 32, SIZE[1] - 36)

# The colours of the sky, the far ground and the near ground, and what stands there: shape, x, y, size, colour.
REGIONS = {
    "grasslands": ("#f7dfa0", "#a9c076", GREEN, [("oak", 740, 290, 190, "#3f6429"), ("windmill", 400, 270, 170, BROWN)]),
    "jungle": ("#f3d98c", "#6fa365", "#37693f", [("palm-tree", 735, 255, 270, "#24492c"), ("mayan-pyramid", 420, 275, 200, BROWN)]),
    "glacier": ("#cfe5f2", "#a8cbe2", WHITE, [("peaks", 420, 245, 240, BLUE), ("pine-tree", 750, 295, 180, "#2f5d62")]),
    "piratecoast": ("#fbdcae", "#5fa9c9", "#ecd59c", [("galleon", 420, 255, 200, BROWN), ("palm-tree", 750, 275, 230, GREEN)]),
    "mines": ("#ecc79a", "#9a8570", "#665647", [("gold-mine", 415, 275, 190, INK), ("crystal-growth", 745, 310, 150, BLUE)]),
}


def far_ground(fill):
    return path("M0 330Q170 270 350 335T840 315V500H0Z", fill, width=6)


def near_ground(fill):
    return path("M0 440Q250 430 420 385T840 400V500H0Z", fill, width=7)


def framed(*scene):
    window = rect(*FRAME, CARD, 18)
    return shadow(rough(clip(scene, to=window), rect(*FRAME, "none", 18, width=8), amount=4))


def victory(sky, far, near, landmarks):
    tips = arc_points(*SUN, 900, 28)
    rays = [polygon([SUN, tips[i], tips[i + 1]], lighter(sky, 0.5)) for i in range(0, 28, 2)]
    banner = [
        line((585, 400), (585, 190), width=11),
        path("M590 198q40 -22 75 0t70 -4l-26 44l26 40q-35 26 -70 4t-75 0Z", RED, width=7),
        circle(585, 183, 12, GOLD, width=6),
    ]
    return framed(
        rect(0, 0, *SIZE, sky),
        rays,
        circle(*SUN, 128, GOLD, width=6),
        far_ground(far),
        [cut_edge(icon(*landmark), width=5) for landmark in landmarks],
        near_ground(near),
        banner,
        cut_edge(icon("open-treasure-chest", 530, 395, 130, DARK_GOLD), icon("two-coins", 640, 430, 64, DARK_GOLD), width=6),
    )


def defeat():
    night = "#4a5470"
    stars = [star(x, y, size, size / 3, PAPER, tips=4) for x, y, size in [(380, 80, 14), (470, 150, 9), (540, 66, 11), (790, 200, 10)]]
    stone = path("M490 420V290q0 -80 80 -80t80 80V420Z", "#c9c6bd", width=8)
    return framed(
        rect(0, 0, *SIZE, night),
        stars,
        erase(circle(720, 110, 58, PAPER), where=circle(694, 92, 52, INK)),
        icon("dead-wood", 400, 250, 200, INK),
        far_ground(darker(night, 0.3)),
        stone,
        icon("death-skull", 570, 305, 96, night),
        near_ground("#55654f"),
        cut_edge(icon("raven", 720, 370, 120, INK, mirror=True), width=4),
    )


def draw(atlas):
    atlas.scale = 0.75

    for name, look in REGIONS.items():
        atlas.add(f"victory_{name}", SIZE, victory(*look))
    atlas.add("defeat", SIZE, defeat())
