"""Drawers of figure pieces. A hero is big-headed and put together from equipment parts: a head
(with hair or hat), a face, a body (torso and two legs), a weapon and wings. Each drawer gives
named pieces: (Svg, width, height, pivot), the pivot being the point, in piece pixels, that a
pose places and turns the piece about."""

import math

from .art import Svg, circle, ellipse, fmt, path, polygon, rrect, star_points

DRAWERS = {}


def drawer(name):
    def register(fn):
        DRAWERS[name] = fn
        return fn

    return register


def _tone(ctx, opt, key, default):
    value = opt.get(key, default)
    if value.startswith("#"):
        return value, value, value
    return ctx.palette.tone(value)


@drawer("head")
def head(ctx, opt):
    """A big round head. Options: skin (tone), hair (tone), hat=cap|bun|crown|none."""
    # Room above the head for a bun or a crown.
    w, h = 80, 96
    svg = Svg(w, h)
    ink = ctx.c("ink")
    skin = _tone(ctx, opt, "skin", "#ffe0bd")
    hair = _tone(ctx, opt, "hair", "rim")
    cx, cy, r = w / 2, h - 35, 32
    hat = opt.get("hat", "none")
    if hat == "bun":
        svg.add(circle(cx, cy - r - 2, 12, hair[1], ink, 3))
    if opt.get("pigtails") == "1":
        for sx in (-1, 1):
            svg.add(ellipse(cx + sx * (r + 1), cy + 2, 6.5, 13, hair[1], f' stroke="{ink}" stroke-width="3"'))
    svg.add(circle(cx - r + 2, cy + 4, 7, skin[1], ink, 3))
    svg.add(circle(cx + r - 2, cy + 4, 7, skin[1], ink, 3))
    svg.add(circle(cx, cy, r, svg.vgrad([(0, skin[0]), (1, "#f6c79a")]), ink, 3.5))
    # Hair over the top of the head.
    svg.add(path(
        f"M{fmt(cx-r+1)},{fmt(cy)} Q{fmt(cx-r)},{fmt(cy-r-4)} {fmt(cx)},{fmt(cy-r-2)} Q{fmt(cx+r)},{fmt(cy-r-4)} {fmt(cx+r-1)},{fmt(cy)} "
        f"Q{fmt(cx+r*0.6)},{fmt(cy-r*0.5)} {fmt(cx+r*0.25)},{fmt(cy-r*0.35)} L{fmt(cx)},{fmt(cy-r*0.6)} L{fmt(cx-r*0.2)},{fmt(cy-r*0.3)} "
        f"Q{fmt(cx-r*0.6)},{fmt(cy-r*0.5)} {fmt(cx-r+1)},{fmt(cy)} Z",
        svg.vgrad([(0, hair[0]), (1, hair[2])]), ink, 3))
    if hat == "cap":
        cap = _tone(ctx, opt, "tone", "red")
        svg.add(path(f"M{fmt(cx-r)},{fmt(cy-r*0.35)} Q{fmt(cx)},{fmt(cy-r*1.45)} {fmt(cx+r)},{fmt(cy-r*0.35)} Z", svg.vgrad([(0, cap[0]), (1, cap[1])]), ink, 3))
        svg.add(path(f"M{fmt(cx+r*0.2)},{fmt(cy-r*0.4)} Q{fmt(cx+r*1.2)},{fmt(cy-r*0.55)} {fmt(cx+r*1.15)},{fmt(cy-r*0.25)} L{fmt(cx+r*0.3)},{fmt(cy-r*0.25)} Z", cap[2], ink, 3))
        svg.add(circle(cx, cy - r * 0.98, 4, cap[0], ink, 2))
    elif hat == "crown":
        gold = ctx.palette.tone("yellow")
        pts = [(cx - 20, cy - r + 4), (cx - 22, cy - r - 16), (cx - 10, cy - r - 6), (cx, cy - r - 20), (cx + 10, cy - r - 6), (cx + 22, cy - r - 16), (cx + 20, cy - r + 4)]
        svg.add(polygon(pts, svg.vgrad([(0, gold[0]), (1, gold[2])]), ink, 3))
        svg.add(circle(cx, cy - r - 4, 3.5, ctx.c("red", "light"), ink, 1.5))
    svg.add(ellipse(cx - r * 0.45, cy - r * 0.1, r * 0.22, r * 0.12, "#ffffff", ' opacity="0.35"'))
    # The rage mark that battle figures show over the head when their rage is full.
    mark = Svg(30, 30)
    red = ctx.palette.tone("red")
    for a in (0, 90, 180, 270):
        c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
        c2, s2 = math.cos(math.radians(a + 45)), math.sin(math.radians(a + 45))
        mark.add(path(f"M{fmt(15+3*c)},{fmt(15+3*s_)} Q{fmt(15+12*c2)},{fmt(15+12*s2)} {fmt(15+13*math.cos(math.radians(a+90)))},{fmt(15+13*math.sin(math.radians(a+90)))}", "none", red[1], 4.5))
    return {"head": (svg, w, h, (w / 2, h - 4)), "anger": (mark, 30, 30, (15, 15))}


@drawer("face")
def face(ctx, opt):
    """Eyes, cheeks and mouth. Options: mood=smile|grin|brave, eyes (tone)."""
    w, h = 48, 30
    svg = Svg(w, h)
    ink = ctx.c("ink")
    mood = opt.get("mood", "smile")
    eye = _tone(ctx, opt, "eyes", "#2b1708")
    if mood == "beaten":
        for ex in (w * 0.28, w * 0.72):
            svg.add(path(f"M{fmt(ex-4)},{fmt(h*0.2)} L{fmt(ex+4)},{fmt(h*0.46)} M{fmt(ex+4)},{fmt(h*0.2)} L{fmt(ex-4)},{fmt(h*0.46)}", "none", ink, 2.5))
        svg.add(path(f"M{fmt(w*0.36)},{fmt(h*0.78)} Q{fmt(w*0.43)},{fmt(h*0.64)} {fmt(w*0.5)},{fmt(h*0.78)} Q{fmt(w*0.57)},{fmt(h*0.9)} {fmt(w*0.64)},{fmt(h*0.76)}", "none", ink, 2.5))
        return {"face": (svg, w, h, (w / 2, h / 2))}
    for ex in (w * 0.28, w * 0.72):
        if mood == "grin":
            svg.add(path(f"M{fmt(ex-5)},{fmt(h*0.36)} Q{fmt(ex)},{fmt(h*0.1)} {fmt(ex+5)},{fmt(h*0.36)}", "none", ink, 3))
        else:
            svg.add(ellipse(ex, h * 0.32, 4.5, 6, eye[1]))
            svg.add(circle(ex - 1.5, h * 0.22, 1.8, "#ffffff"))
        if mood == "brave":
            svg.add(path(f"M{fmt(ex-6)},{fmt(h*0.02 + (0 if ex < w/2 else 3))} L{fmt(ex+6)},{fmt(h*0.02 + (3 if ex < w/2 else 0))}", "none", ink, 2.5))
        svg.add(ellipse(ex + (-4 if ex < w / 2 else 4), h * 0.66, 5, 3, ctx.c("pink", "light"), ' opacity="0.8"'))
    if mood == "grin":
        svg.add(path(f"M{fmt(w*0.36)},{fmt(h*0.6)} Q{fmt(w*0.5)},{fmt(h*0.98)} {fmt(w*0.64)},{fmt(h*0.6)} Z", ctx.c("red", "dark"), ink, 2))
    else:
        svg.add(path(f"M{fmt(w*0.4)},{fmt(h*0.64)} Q{fmt(w*0.5)},{fmt(h*0.82)} {fmt(w*0.6)},{fmt(h*0.64)}", "none", ink, 2.5))
    return {"face": (svg, w, h, (w / 2, h / 2))}


@drawer("body")
def body(ctx, opt):
    """A short torso in a suit of the tone, two legs with boots. Options: tone."""
    ink = ctx.c("ink")
    suit = _tone(ctx, opt, "tone", "blue")
    pieces = {}
    tw, th = 48, 40
    svg = Svg(tw, th)
    svg.add(path(f"M6,{th-3} Q4,8 {tw/2},4 Q{tw-4},8 {tw-6},{th-3} Z", svg.vgrad([(0, suit[0]), (1, suit[2])]), ink, 3))
    if opt.get("skirt") == "1":
        svg.add(path(f"M7,{th-16} L2,{th-2} Q{tw/2},{th+2} {tw-2},{th-2} L{tw-7},{th-16} Z", suit[1], ink, 2.5))
    svg.add(rrect(8, th - 14, tw - 16, 7, 3, ctx.c("rim", "dark"), ink, 2))
    svg.add(rrect(tw / 2 - 4, th - 15, 8, 9, 2, ctx.c("yellow"), ink, 1.5))
    svg.add(ellipse(tw * 0.36, 14, 7, 4, "#ffffff", ' opacity="0.35"'))
    pieces["torso"] = (svg, tw, th, (tw / 2, th - 3))
    for name, shade in (("leg_back", suit[2]), ("leg_front", suit[1])):
        lw, lh = 18, 26
        svg = Svg(lw, lh)
        svg.add(rrect(4, 1, 10, 16, 4, shade, ink, 2.5))
        svg.add(path(f"M2,{lh-2} Q2,{lh-12} 9,{lh-12} Q{lw-1},{lh-12} {lw-1},{lh-2} Z", ctx.c("rim", "dark"), ink, 2.5))
        pieces[name] = (svg, lw, lh, (9, 3))
    return pieces


@drawer("weapon")
def weapon(ctx, opt):
    """The hero's launcher. Options: kind=bazooka|hammer|wand, tone."""
    ink = ctx.c("ink")
    tone = _tone(ctx, opt, "tone", "orange")
    kind = opt.get("kind", "bazooka")
    if kind == "hammer":
        w, h = 66, 42
        svg = Svg(w, h)
        svg.add(rrect(4, 24, 46, 8, 3.5, ctx.c("rim", "dark"), ink, 2.5))
        svg.add(rrect(42, 3, 21, h - 6, 6, svg.vgrad([(0, tone[0]), (1, tone[2])]), ink, 3))
        svg.add(rrect(46, 6, 5, h - 14, 2.5, "#ffffff", extra=' opacity="0.4"'))
        return {"weapon": (svg, w, h, (20, 28))}
    if kind == "wand":
        w, h = 62, 32
        svg = Svg(w, h)
        svg.add(rrect(4, 17, 38, 6, 3, ctx.c("rim", "dark"), ink, 2))
        svg.add(polygon(star_points(w - 16, 15, 13, 6), svg.vgrad([(0, tone[0]), (1, tone[2])]), ink, 2.5))
        return {"weapon": (svg, w, h, (18, 20))}
    w, h = 68, 30
    svg = Svg(w, h)
    svg.add(rrect(3, 6, w - 14, 17, 8, svg.vgrad([(0, tone[0]), (1, tone[2])]), ink, 3))
    svg.add(rrect(w - 16, 3, 13, 23, 4, ctx.c("grey"), ink, 3))
    svg.add(rrect(18, 18, 9, 11, 3, ctx.c("rim", "dark"), ink, 2.5))
    svg.add(rrect(8, 9, w - 28, 4, 2, "#ffffff", extra=' opacity="0.45"'))
    return {"weapon": (svg, w, h, (22, 22))}


@drawer("wing")
def wing(ctx, opt):
    """A pair of small wings. Options: kind=feather|bat|fairy, tone."""
    ink = ctx.c("ink")
    kind = opt.get("kind", "feather")
    tone = _tone(ctx, opt, "tone", "cloud" if kind == "feather" else "purple")
    pieces = {}
    for name, scale in (("wing_back", 0.86), ("wing_front", 1.0)):
        w, h = 46, 46
        svg = Svg(w, h)
        fill = svg.vgrad([(0, tone[0]), (1, tone[2])])
        if kind == "bat":
            d = f"M{w-4},{h-6} Q{w*0.5},4 4,6 Q12,16 8,24 Q18,24 16,34 Q26,30 {w*0.55},{h-4} Z"
        elif kind == "fairy":
            d = f"M{w-4},{h-8} Q{w*0.2},-4 6,14 Q4,30 {w*0.6},{h-4} Z"
        else:
            d = f"M{w-4},{h-6} Q{w*0.55},2 6,8 Q10,16 6,20 Q14,26 10,30 Q20,34 {w*0.5},{h-3} Z"
        svg.add(path(d, fill, ink, 3, f' transform="translate({fmt(w*(1-scale))},{fmt(h*(1-scale))}) scale({fmt(scale)})"'))
        pieces[name] = (svg, w, h, (w - 6, h - 8))
    return pieces

