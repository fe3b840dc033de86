"""The island hub's own art: the island under the sky (cut into the three slices the hub shows),
its nine buildings and scenery as figure pieces for tile animations, and the round feature
icons with their captions.

The island is drawn in the hub's coordinates: the picture is 1136 x 720 and its left edge sits
88 px left of the screen, its top 40 px above it, so screen point (x, y) (y up) is picture
point (x + 88, 680 - y). The buildings stand where the hub places them."""

from .art import Svg, circle, ellipse, fmt, path, polygon, rrect
from .rigs import drawer
from .templates import _palm, caption_text, draw_icon, gloss, outline_width, star_points, template

W, H = 1136, 720

# The looks of the island: grass, its dark shade, tree tops, the sea, and extras.
LOOKS = {
    "plain": dict(grass=("#b4f07a", "#72d24a", "#3f9a30"), tree="leaf", sea="sea", sky="sky"),
    "new": dict(grass=("#b4f07a", "#72d24a", "#3f9a30"), tree="leaf", sea="sea", sky="sky", bunting=True),
    "ice": dict(grass=("#f2faff", "#cfe6f7", "#8fb8d8"), tree="cloud", sea="blue", sky="sky", snow=True),
    "autumn": dict(grass=("#f6e08a", "#e6b84a", "#b8782a"), tree="orange", sea="sea", sky="sky"),
    "ja": dict(grass=("#b4f07a", "#72d24a", "#3f9a30"), tree="pink", sea="sea", sky="sky"),
}


def screen(x, y):
    return x + 88, 680 - y


def smooth(points):
    """A closed smooth path through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    d = f"M{fmt(points[0][0])},{fmt(points[0][1])} "
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])} "
    return d + "Z"


def scaled(points, cx, cy, k):
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in points]


# The island's outline in screen coordinates (y up).
SHORE = [(20, 140), (110, 75), (230, 95), (300, 160), (400, 165), (460, 70), (620, 60), (790, 100),
         (870, 190), (880, 330), (850, 470), (780, 570), (620, 625), (430, 630), (260, 600),
         (120, 530), (50, 420), (15, 280)]


def _bush(svg, ctx, x, y, r, tone):
    light, base, dark = ctx.palette.tone(tone)
    ink = ctx.c("ink")
    svg.add(ellipse(x, y + r * 0.8, r * 1.1, r * 0.3, ctx.c("shadow"), ' opacity="0.25"'))
    for dx, dy, k in ((-0.6, 0.1, 0.7), (0.6, 0.1, 0.7), (0, -0.3, 0.85)):
        svg.add(circle(x + dx * r, y + dy * r, r * k, svg.vgrad([(0, light), (1, base)]), ink, 2.5))
    svg.add(ellipse(x - r * 0.2, y - r * 0.55, r * 0.3, r * 0.15, "#ffffff", ' opacity="0.45"'))


def island_scene(ctx, look):
    """The whole island picture as SVG elements, in picture coordinates."""
    L = LOOKS[look]
    svg = Svg(W, H)
    ink = ctx.c("ink")
    sky = ctx.palette.tone(L["sky"])
    sea = ctx.palette.tone(L["sea"])
    sand = ctx.palette.tone("sand")
    horizon = 95
    svg.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="{svg.vgrad([(0, sky[2]), (1, sky[0])])}"/>')
    sun = svg.rgrad([(0, "#ffffff", 1), (0.4, ctx.c("yellow", "light"), 1), (1, ctx.c("yellow"), 0)])
    svg.add(circle(980, 40, 70, sun))
    for cx, cy, s in ((160, 40, 20), (470, 28, 16), (760, 52, 18)):
        light, base, dark = ctx.palette.tone("cloud")
        for dx, dy, k in ((-1.3, 0.25, 0.75), (-0.5, -0.15, 1.0), (0.5, -0.3, 1.15), (1.35, 0.2, 0.8)):
            svg.add(circle(cx + dx * s, cy + dy * s + s * 0.12, s * k, dark))
        for dx, dy, k in ((-1.3, 0.25, 0.75), (-0.5, -0.15, 1.0), (0.5, -0.3, 1.15), (1.35, 0.2, 0.8)):
            svg.add(circle(cx + dx * s, cy + dy * s, s * k, light))
    # Far hills on the horizon.
    svg.add(path(f"M0,{horizon} Q150,{horizon-45} 300,{horizon} Q420,{horizon-30} 560,{horizon} "
                 f"Q760,{horizon-55} 940,{horizon} Q1040,{horizon-28} {W},{horizon} Z",
                 ctx.c("leaf", "dark") if look != "ice" else "#dfefff", extra=' opacity="0.6"'))
    svg.add(f'<rect x="0" y="{horizon}" width="{W}" height="{H-horizon}" fill="{svg.vgrad([(0, sea[0]), (0.3, sea[1]), (1, sea[2])])}"/>')
    for k in range(16):
        x = (k * 173) % W
        y = horizon + 20 + (k * 67) % (H - horizon - 20)
        svg.add(path(f"M{x},{y} q14,-6 28,0 t28,0", "none", "#ffffff", 3, ' opacity="0.5"'))
    shore = [screen(x, y) for x, y in SHORE]
    cx = sum(p[0] for p in shore) / len(shore)
    cy = sum(p[1] for p in shore) / len(shore)
    # Shallow water, the beach, then the grass.
    svg.add(path(smooth(scaled(shore, cx, cy, 1.07)), sea[0], extra=' opacity="0.8"'))
    svg.add(path(smooth(shore), svg.vgrad([(0, sand[0]), (1, sand[1])]), ink, 4))
    grass = L["grass"]
    svg.add(path(smooth(scaled(shore, cx, cy + 6, 0.9)), grass[2], ink, 3))
    svg.add(path(smooth(scaled(shore, cx, cy - 4, 0.88)), svg.vgrad([(0, grass[0]), (1, grass[1])]), extra=""))
    # Paths from the hall to every building.
    hall = screen(386, 250)
    ends = [(774, 180), (380, 420), (500, 510), (730, 400), (598, 300), (530, 150), (230, 400), (120, 160), (318, 180)]
    for ex, ey in ends:
        px, py = screen(ex, ey)
        mx, my = (hall[0] + px) / 2 + 30, (hall[1] + py) / 2 - 20
        d = f"M{fmt(hall[0])},{fmt(hall[1])} Q{fmt(mx)},{fmt(my)} {fmt(px)},{fmt(py)}"
        svg.add(path(d, "none", sand[2], 30))
        svg.add(path(d, "none", sand[0], 22))
    px, py = hall
    svg.add(ellipse(px, py + 20, 120, 48, sand[2]))
    svg.add(ellipse(px, py + 16, 114, 43, sand[0]))
    # A pier into the sea at the bottom.
    x0, y0 = screen(300, 175)
    svg.add(rrect(x0, y0, 36, 110, 5, ctx.c("rim"), ink, 3))
    for k in range(5):
        svg.add(path(f"M{fmt(x0)},{fmt(y0 + 14 + k * 16)} h36", "none", ctx.c("rim", "dark"), 2))
    tree = L["tree"]
    for x, y, r in ((60, 330, 26), (95, 430, 22), (180, 560, 24), (300, 575, 20), (620, 600, 22),
                    (840, 400, 24), (850, 300, 20), (660, 140, 20), (300, 160, 18), (470, 110, 16),
                    (200, 300, 18), (680, 250, 16)):
        _bush(svg, ctx, *screen(x, y), r, tree)
    for x, y, hgt in ((70, 230, 90), (830, 150, 80), (180, 100, 70), (720, 90, 74)):
        _palm(svg, ctx, *screen(x, y), hgt, tree if look != "plain" and look != "new" else "leaf")
    for k in range(40):
        fx, fy = screen(60 + (k * 97) % 780, 90 + (k * 53) % 500)
        colour = (ctx.c("pink", "light"), ctx.c("yellow", "light"), "#ffffff")[k % 3]
        svg.add(circle(fx, fy, 3.2, colour, ink, 1))
    if L.get("snow"):
        for k in range(70):
            x, y = (k * 131) % W, (k * 89) % H
            svg.add(circle(x, y, 2.5 + (k % 3), "#ffffff", extra=' opacity="0.85"'))
    if L.get("bunting"):
        for (ax, ay), (bx, by) in (((150, 610), (560, 640)), ((560, 640), (900, 600))):
            a, b = screen(ax, ay), screen(bx, by)
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 40)
            svg.add(path(f"M{fmt(a[0])},{fmt(a[1])} Q{fmt(mid[0])},{fmt(mid[1])} {fmt(b[0])},{fmt(b[1])}", "none", ink, 2.5))
            for k in range(1, 12):
                t = k / 12
                x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * mid[0] + t * t * b[0]
                y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * mid[1] + t * t * b[1]
                tone = ("red", "yellow", "blue", "green")[k % 4]
                svg.add(polygon([(x - 9, y), (x + 9, y), (x, y + 18)], ctx.c(tone), ink, 2))
    return svg


@template("islandbg")
def islandbg(ctx, w, h, opt, caption):
    """One slice of the island picture. Options: look=plain|new|ice|autumn|ja; slice=1 (left,
    full height), 2 (right top) or 3 (right bottom)."""
    scene = island_scene(ctx, opt.get("look", "plain"))
    part = int(opt.get("slice", 1))
    left = W - w if part != 1 else 0
    top = 0 if part != 3 else H - h
    if part == 1:
        left = 0
    scene.w, scene.h = w, h
    scene.view = (left, top, w, h)
    return scene


# ----- buildings ------------------------------------------------------------------------------


def _roof(svg, ctx, pts, tone, snow, festive):
    ink = ctx.c("ink")
    light, base, dark = ctx.palette.tone(tone)
    svg.add(polygon(pts, svg.vgrad([(0, light), (1, dark)]), ink, 3))
    if snow:
        xs = [p[0] for p in pts]
        top = min(p[1] for p in pts)
        for k in range(5):
            x = min(xs) + (max(xs) - min(xs)) * (k + 0.5) / 5
            svg.add(circle(x, top + 6 + (k % 2) * 3, 7, "#ffffff", ink, 1.5))
    if festive:
        xs = [p[0] for p in pts]
        bottom = max(p[1] for p in pts)
        for k in range(4):
            x = min(xs) + (max(xs) - min(xs)) * (k + 0.5) / 4
            svg.add(rrect(x - 5, bottom, 10, 13, 4, ctx.c("red"), ink, 1.5))
            svg.add(rrect(x - 3, bottom + 3, 6, 3, 1, ctx.c("yellow", "light")))


def _wall(svg, ctx, x, y, w, h, tone, closed):
    ink = ctx.c("ink")
    light, base, dark = ctx.palette.tone(tone)
    svg.add(rrect(x, y, w, h, 8, svg.vgrad([(0, light), (1, base)]), ink, 3))
    gloss(svg, x + 5, y + 4, w - 10, h * 0.25, 5, 0.25)


def _door(svg, ctx, cx, bottom, w, h, closed):
    ink = ctx.c("ink")
    svg.add(path(f"M{fmt(cx-w/2)},{fmt(bottom)} V{fmt(bottom-h+w/2)} A{fmt(w/2)},{fmt(w/2)} 0 0 1 {fmt(cx+w/2)},{fmt(bottom-h+w/2)} V{fmt(bottom)} Z",
                 svg.vgrad([(0, ctx.c("rim")), (1, ctx.c("rim", "dark"))]), ink, 3))
    if closed:
        for k in (0.35, 0.7):
            y = bottom - h * k
            svg.add(rrect(cx - w * 0.75, y - 6, w * 1.5, 12, 3, ctx.c("sand", "dark"), ink, 2.5, f' transform="rotate({-12 if k < 0.5 else 10} {fmt(cx)} {fmt(y)})"'))
        draw_icon(svg, ctx, "lock", cx, bottom - h * 0.5, w * 0.8)


def _window(svg, ctx, cx, cy, r, fill=None):
    ink = ctx.c("ink")
    svg.add(circle(cx, cy, r, fill or ctx.c("sky", "light"), ink, 2.5))
    svg.add(path(f"M{fmt(cx-r)},{fmt(cy)} H{fmt(cx+r)} M{fmt(cx)},{fmt(cy-r)} V{fmt(cy+r)}", "none", ink, 2))


# kind: (width, height, flag pivot (x, y) from the bottom centre, upwards negative)
KINDS = {
    "hall": (240, 210, (-88, -196)),
    "guild": (160, 160, (0, -148)),
    "chapel": (140, 170, (0, -158)),
    "tower": (130, 200, (0, -174)),
    "arena": (180, 140, (40, -100)),
    "shop": (160, 140, (0, -130)),
    "forge": (140, 150, (33, -134)),
    "plaza": (170, 110, (-53, -80)),
    "pets": (140, 130, (0, -114)),
}


def _building_body(ctx, kind, look):
    w, h, _ = KINDS[kind]
    svg = Svg(w, h)
    ink = ctx.c("ink")
    closed = look == "no"
    snow = look == "ice"
    festive = look == "new"

    def tone(name):
        return "grey" if closed else name

    cx, base = w / 2, h - 4
    svg.add(ellipse(cx, base - 4, w * 0.46, 10, ctx.c("shadow"), ' opacity="0.3"'))
    if kind == "hall":
        for tx in (cx - 88, cx + 88):
            _wall(svg, ctx, tx - 26, 70, 52, base - 70, tone("grey"), closed)
            _roof(svg, ctx, [(tx - 34, 74), (tx, 12), (tx + 34, 74)], tone("red"), snow, festive)
            _window(svg, ctx, tx, 112, 10)
        _wall(svg, ctx, cx - 66, 80, 132, base - 80, tone("paper"), closed)
        _roof(svg, ctx, [(cx - 80, 90), (cx, 34), (cx + 80, 90)], tone("blue"), snow, festive)
        for k in range(5):
            svg.add(rrect(cx - 60 + k * 26, 92, 14, 10, 2, ctx.c(tone("grey"), "dark"), ink, 1.5))
        _door(svg, ctx, cx, base - 6, 46, 62, closed)
        # Two crossed launchers over the gate: the battle hall.
        if not closed:
            for a in (-30, 30):
                svg.add(rrect(cx - 32, 110, 64, 12, 6, ctx.c("orange"), ink, 2.5, f' transform="rotate({a} {fmt(cx)} {116})"'))
            svg.add(polygon(star_points(cx, 116, 12, 5), ctx.c("yellow"), ink, 2))
    elif kind == "guild":
        _wall(svg, ctx, 18, 62, w - 36, base - 62, tone("paper"), closed)
        for k in range(3):
            svg.add(path(f"M{18 + k * (w - 36) / 2},62 V{base}", "none", ctx.c("rim", "dark"), 5))
        _roof(svg, ctx, [(6, 70), (cx, 10), (w - 6, 70)], tone("blue"), snow, festive)
        _door(svg, ctx, cx, base - 6, 38, 52, closed)
        _window(svg, ctx, 44, 92, 12)
        _window(svg, ctx, w - 44, 92, 12)
        # A shield with a star: the community's crest.
        svg.add(path(f"M{cx-16},30 H{cx+16} V46 Q{cx+16},60 {cx},66 Q{cx-16},60 {cx-16},46 Z", ctx.c(tone("purple")), ink, 2.5))
        svg.add(polygon(star_points(cx, 45, 8, 3.5), ctx.c("yellow", "light"), ink, 1.5))
    elif kind == "chapel":
        _wall(svg, ctx, 22, 70, w - 44, base - 70, tone("pink"), closed)
        _roof(svg, ctx, [(12, 78), (cx, 10), (w - 12, 78)], tone("red"), snow, festive)
        svg.add(circle(cx, 50, 10, ctx.c("yellow"), ink, 2.5))
        _door(svg, ctx, cx, base - 6, 36, 56, closed)
        if not closed:
            draw_icon(svg, ctx, "heart", cx, 98, 26)
    elif kind == "tower":
        _wall(svg, ctx, 22, 40, w - 44, base - 40, tone("purple"), closed)
        for k in range(4):
            svg.add(rrect(22 + k * (w - 44 - 14) / 3, 24, 14, 20, 3, ctx.c(tone("purple"), "dark"), ink, 2.5))
        for y in range(70, int(base) - 20, 26):
            svg.add(path(f"M24,{y} H{w-24}", "none", ctx.c(tone("purple"), "dark"), 2))
        _door(svg, ctx, cx, base - 6, 40, 58, closed)
        # The boss's glowing eye.
        eye = ctx.c("grey", "light") if closed else ctx.c("yellow", "light")
        svg.add(ellipse(cx, 72, 20, 12, eye))
        svg.add(path(f"M{cx-20},72 Q{cx},56 {cx+20},72 Q{cx},88 {cx-20},72 Z", "none", ink, 2.5))
        svg.add(ellipse(cx, 72, 4, 9, ctx.c("red", "dark") if not closed else ink))
        if snow:
            _roof(svg, ctx, [(22, 30), (cx, 26), (w - 22, 30)], "cloud", True, False)
        if festive:
            _roof(svg, ctx, [(22, 44), (cx, 44), (w - 22, 44)], "red", False, True)
    elif kind == "arena":
        svg.add(path(f"M10,{base-6} V52 Q{cx},14 {w-10},52 V{base-6} Z", svg.vgrad([(0, ctx.c(tone("sand"), "light")), (1, ctx.c(tone("sand"), "dark"))]), ink, 3))
        for k in range(6):
            x = 22 + k * (w - 44) / 5
            svg.add(path(f"M{fmt(x-9)},{base-8} V{base-34} A9,9 0 0 1 {fmt(x+9)},{base-34} V{base-8} Z", ctx.c("rim", "dark"), ink, 2))
        for k in range(5):
            x = 32 + k * (w - 64) / 4
            svg.add(rrect(x - 7, 62, 14, 16, 4, ctx.c("rim", "dark"), ink, 2))
        if snow:
            _roof(svg, ctx, [(14, 50), (cx, 20), (w - 14, 50)], "cloud", True, False)
        if festive:
            _roof(svg, ctx, [(14, 84), (cx, 84), (w - 14, 84)], "red", False, True)
        # The champion's cup on top.
        cup = ctx.c(tone("yellow"))
        svg.add(path(f"M{cx-14},10 H{cx+14} Q{cx+14},30 {cx},34 Q{cx-14},30 {cx-14},10 Z", cup, ink, 2.5))
        svg.add(rrect(cx - 8, 33, 16, 6, 2, cup, ink, 2))
        if closed:
            _door(svg, ctx, cx, base - 6, 34, 44, True)
    elif kind == "shop":
        _wall(svg, ctx, 16, 58, w - 32, base - 58, tone("paper"), closed)
        stripes = 7
        sw = (w - 16) / stripes
        for k in range(stripes):
            colour = ctx.c(tone("orange")) if k % 2 == 0 else "#ffffff"
            svg.add(path(f"M{fmt(8 + k*sw)},40 H{fmt(8 + (k+1)*sw)} V64 Q{fmt(8 + (k+0.5)*sw)},74 {fmt(8 + k*sw)},64 Z", colour, ink, 2))
        _roof(svg, ctx, [(8, 42), (cx, 8), (w - 8, 42)], tone("orange"), snow, festive)
        _door(svg, ctx, cx + 30, base - 6, 32, 46, closed)
        svg.add(rrect(22, 82, 54, 36, 5, ctx.c("sky", "light"), ink, 2.5))
        draw_icon(svg, ctx, "coin", 49, 100, 22)
    elif kind == "forge":
        _wall(svg, ctx, 14, 64, w - 28, base - 64, tone("grey"), closed)
        svg.add(rrect(w - 48, 14, 22, 56, 4, ctx.c(tone("red"), "dark"), ink, 3))
        _roof(svg, ctx, [(6, 70), (cx - 10, 26), (w - 6, 70)], tone("red"), snow, festive)
        _door(svg, ctx, 46, base - 6, 38, 50, closed)
        # The anvil sign.
        svg.add(rrect(78, 88, 44, 28, 5, ctx.c("paper"), ink, 2.5))
        svg.add(path("M84,98 H116 L110,104 H104 V110 H110 V112 H90 V110 H96 V104 H90 Z", ctx.c("grey", "dark"), ink, 1.5))
        if not closed:
            svg.add(circle(100, base - 22, 8, ctx.c("orange", "light"), extra=' opacity="0.9"'))
    elif kind == "plaza":
        svg.add(ellipse(cx, base - 24, w * 0.48, 26, ctx.c("sand", "dark"), ))
        svg.add(ellipse(cx, base - 28, w * 0.46, 24, ctx.c("sand", "light")))
        svg.add(ellipse(cx, base - 30, 34, 12, ctx.c("sea"), ))
        svg.add(path(f"M{cx-34},{base-30} A34,12 0 0 0 {cx+34},{base-30} V{base-22} A34,12 0 0 1 {cx-34},{base-22} Z", ctx.c("grey"), ink, 2.5))
        svg.add(rrect(cx - 5, base - 70, 10, 40, 4, ctx.c("grey", "light"), ink, 2.5))
        svg.add(ellipse(cx, base - 70, 16, 6, ctx.c("sea", "light"), ))
        for k in range(3):
            svg.add(path(f"M{cx},{base-72} q{-14 + k*14},-14 {-20 + k*20},8", "none", ctx.c("sea", "light"), 3))
        # A signpost.
        svg.add(rrect(28, base - 76, 8, 56, 3, ctx.c("rim", "dark"), ink, 2))
        svg.add(path(f"M14,{base-78} H50 L58,{base-70} L50,{base-62} H14 Z", ctx.c("rim"), ink, 2))
    elif kind == "pets":
        _wall(svg, ctx, 18, 60, w - 36, base - 60, tone("teal"), closed)
        _roof(svg, ctx, [(6, 66), (cx, 14), (w - 6, 66)], tone("orange"), snow, festive)
        svg.add(path(f"M{cx-22},{base-6} V{base-36} A22,22 0 0 1 {cx+22},{base-36} V{base-6} Z", ctx.c("shadow"), ink, 3))
        if closed:
            _door(svg, ctx, cx, base - 6, 40, 54, True)
        else:
            # A paw print over the door.
            px, py = cx, 40
            svg.add(ellipse(px, py + 4, 8, 6, ctx.c("paper", "light")))
            for dx, dy in ((-9, -5), (-3, -10), (3, -10), (9, -5)):
                svg.add(circle(px + dx, py + dy, 3, ctx.c("paper", "light")))
            svg.add(ellipse(w - 30, base - 14, 10, 13, ctx.c("paper", "light"), ))
            svg.add(path(f"M{w-40},{base-14} l5,-4 5,4 5,-4 5,4", "none", ctx.c("teal", "dark"), 2))
    return svg, w, h


def _flag(ctx, kind, look):
    """A pennant on a short pole; its pivot is the pole's foot."""
    fw, fh = 40, 44
    svg = Svg(fw, fh)
    ink = ctx.c("ink")
    tone = {"hall": "red", "guild": "purple", "chapel": "pink", "tower": "purple", "arena": "yellow",
            "shop": "green", "forge": "orange", "plaza": "blue", "pets": "teal"}[kind]
    if look == "no":
        tone = "grey"
    svg.add(rrect(3, 2, 4, fh - 3, 2, ctx.c("rim", "dark"), ink, 1.5))
    light, base, dark = ctx.palette.tone(tone)
    svg.add(path("M7,4 Q22,0 36,8 Q24,14 7,20 Z", svg.vgrad([(0, light), (1, dark)]), ink, 2))
    if look == "new":
        svg.add(polygon(star_points(18, 11, 5, 2), ctx.c("yellow", "light")))
    return svg, fw, fh, (5, fh - 1)


@drawer("building")
def building(ctx, opt):
    """A building of the island. Options: kind (see KINDS), look=open|new|ice|no, id (the
    prefix of its pieces: ID_body and ID_flag)."""
    kind = opt.get("kind", "hall")
    look = opt.get("look", "open")
    pid = opt.get("id", kind)
    body, w, h = _building_body(ctx, kind, look)
    flag, fw, fh, pivot = _flag(ctx, kind, look)
    return {f"{pid}_body": (body, w, h, (w / 2, h)), f"{pid}_flag": (flag, fw, fh, pivot)}


@drawer("scenery")
def scenery(ctx, opt):
    """The island's small living things. Options: kind=birds|palm|boat|burst, id."""
    kind = opt.get("kind", "birds")
    pid = opt.get("id", kind)
    ink = ctx.c("ink")
    pieces = {}
    if kind == "birds":
        for k in range(3):
            svg = Svg(30, 16)
            svg.add(path("M2,12 Q8,2 15,10 Q22,2 28,12", "none", ink, 3.5))
            svg.add(path("M2,12 Q8,2 15,10 Q22,2 28,12", "none", "#ffffff", 1.5))
            pieces[f"{pid}_{k}"] = (svg, 30, 16, (15, 10))
    elif kind == "palm":
        svg = Svg(70, 90)
        _palm(svg, ctx, 30, 88, 80, "leaf")
        pieces[f"{pid}_tree"] = (svg, 70, 90, (30, 88))
    elif kind == "boat":
        svg = Svg(110, 90)
        svg.add(path("M6,62 H104 L88,84 H22 Z", svg.vgrad([(0, ctx.c("rim")), (1, ctx.c("rim", "dark"))]), ink, 3))
        svg.add(rrect(52, 8, 5, 56, 2, ctx.c("rim", "dark"), ink, 1.5))
        svg.add(path("M58,10 Q90,34 58,58 Z", "#ffffff", ink, 2.5))
        svg.add(path("M50,16 Q26,38 50,58 Z", ctx.c("red", "light"), ink, 2.5))
        pieces[f"{pid}_hull"] = (svg, 110, 90, (55, 84))
    elif kind == "burst":
        for k in range(4):
            svg = Svg(24, 24)
            tone = ("yellow", "pink", "sky", "green")[k]
            svg.add(polygon(star_points(12, 12, 11, 4.5), ctx.c(tone, "light"), ink, 2))
            pieces[f"{pid}_{k}"] = (svg, 24, 24, (12, 12))
        svg = Svg(48, 48)
        svg.add(circle(24, 24, 20, svg.rgrad([(0, "#ffffff", 0.95), (1, ctx.c("yellow", "light"), 0)])))
        pieces[f"{pid}_puff"] = (svg, 48, 48, (24, 24))
    return pieces


# ----- the feature icons ----------------------------------------------------------------------


@template("hubicon")
def hubicon(ctx, w, h, opt, caption):
    """A round feature icon: a disc of a tone with an icon, and the caption on a band across
    its foot. Options: tone, icon."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "blue")
    sw = outline_width(w, h)
    r = min(w, h) * 0.42
    cx, cy = w / 2, h * 0.44
    svg.add(circle(cx, cy + sw, r, dark, ink, sw))
    svg.add(circle(cx, cy, r, svg.vgrad([(0, light), (1, base)]), ink, sw))
    svg.add(ellipse(cx - r * 0.3, cy - r * 0.5, r * 0.4, r * 0.2, "#ffffff", ' opacity="0.45"'))
    draw_icon(svg, ctx, opt.get("icon", "star"), cx, cy - r * 0.08, r * 1.15)
    if caption:
        bh = h * 0.26
        svg.add(rrect(3, h - bh - 3, w - 6, bh, bh / 2, svg.vgrad([(0, ctx.c("rim", "light")), (1, ctx.c("rim", "dark"))]), ink, sw * 0.7))
        caption_text(svg, ctx, caption, w / 2, h - bh / 2 - 3, w - 16, bh * 0.8)
    return svg


@template("namesign")
def namesign(ctx, w, h, opt, caption):
    """A wooden name board on two short posts. Options: tone (the board)."""
    svg = Svg(w, h)
    ink = ctx.c("ink")
    light, base, dark = ctx.tone(opt, "rim")
    sw = outline_width(w, h) * 0.8
    svg.add(rrect(2, 2, w - 4, h - 6, h * 0.3, svg.vgrad([(0, light), (1, base)]), ink, sw))
    svg.add(path(f"M{fmt(w*0.1)},{fmt(h*0.5)} H{fmt(w*0.9)}", "none", dark, 1.5, ' opacity="0.4"'))
    gloss(svg, 6, 5, w - 12, h * 0.28, h * 0.2, 0.35)
    caption_text(svg, ctx, caption, w / 2, h / 2 - 1, w - 18, h * 0.72)
    return svg
