"""The contact sheet: every picture of the package on one page, drawn from the package files
themselves (tile animations through their reader, with equipment swapped), so that the pack can
be judged at a glance as one game."""

import io
import os

from PIL import Image, ImageDraw, ImageFont

from .art import Fonts, Palette
from .packfiles import read_size_table
from .tilereader import SetImages

PAGE_W = 1800
MARGIN = 28
GAP = 14
LABEL = 15


def _open(assets, name):
    with open(os.path.join(assets, name), "rb") as f:
        return Image.open(io.BytesIO(f.read())).convert("RGBA")


def _is_png(assets, name):
    with open(os.path.join(assets, name), "rb") as f:
        return f.read(8) == b"\x89PNG\r\n\x1a\n"


class Page:
    def __init__(self, palette, fonts):
        self.p = palette
        self.body = ImageFont.truetype(fonts.file("body"), LABEL)
        self.small = ImageFont.truetype(fonts.file("body"), 12)
        self.title = ImageFont.truetype(fonts.file("title"), 40)
        self.head = ImageFont.truetype(fonts.file("title"), 28)
        self.cjk = ImageFont.truetype(fonts.file("cjk"), 26)
        self.items = []  # (image, x, y)
        self.y = 0

    def text(self, xy, text, font, fill, stroke=None):
        self.items.append(("text", xy, text, font, fill, stroke))


def _checker(w, h, a=(238, 246, 255), b=(222, 236, 250), step=10):
    im = Image.new("RGBA", (w, h), a + (255,))
    d = ImageDraw.Draw(im)
    for y in range(0, h, step):
        for x in range((y // step) % 2 * step, w, 2 * step):
            d.rectangle((x, y, x + step - 1, y + step - 1), fill=b + (255,))
    return im


def _fit(im, max_w, max_h):
    w, h = im.size
    k = min(1.0, max_w / w, max_h / h)
    if k < 1:
        im = im.resize((max(1, int(w * k)), max(1, int(h * k))), Image.LANCZOS)
    return im


def _scene(assets, palette, fonts, hero):
    """A mock screen made only of package pictures: the island backdrop, the hero in several
    outfits, a message box with its buttons, a fading notice, a badge and a speech bubble."""
    back = _open(assets, "gameResources/ui/kit/backdrop_island.png").resize((1136, 720), Image.LANCZOS)
    scene = back.crop((88, 40, 1048, 680))  # the 960 x 640 window the game draws
    ink = palette.rgb("text")
    font = ImageFont.truetype(fonts.file("body"), 22)
    cjk = ImageFont.truetype(fonts.file("cjk"), 22)
    # Heroes on the island.
    outfits = [
        {},
        {"bbody": "suit_red", "bhead": "crown_gold", "bface": "grin", "weapon": "hammer", "wing": "bat"},
        {"bhead": "bun_dark", "bface": "brave", "weapon": "wand"},
    ]
    for i, outfit in enumerate(outfits):
        fig, (ox, oy) = hero.draw(i % len(hero.iwco["frames"]), outfit)
        k = 1.7
        fig = fig.resize((int(fig.width * k), int(fig.height * k)), Image.LANCZOS)
        scene.alpha_composite(fig, (int(655 + i * 118 - ox * k), int(585 - oy * k)))
    # A message box with OK and Cancel, as the notice layer shows a kind-3 notice.
    box = _open(assets, "gameResources/ui/common/dialog_bg.png")
    d = ImageDraw.Draw(box)
    d.multiline_text((300, 118), "Leave this guild?\nYour rank will be lost.", font=font, fill=ink, anchor="mm", align="center")
    ok = _open(assets, "gameResources/ui/common/button_ok_en.png")
    cancel = _open(assets, "gameResources/ui/common/button_cancel_en.png")
    close = _open(assets, "gameResources/ui/common/close.png")
    h = box.height
    box.alpha_composite(ok, (300 - 120 - ok.width // 2, h - 70 - ok.height // 2))
    box.alpha_composite(cancel, (300 + 120 - cancel.width // 2, h - 70 - cancel.height // 2))
    box.alpha_composite(close, (box.width - 8 - close.width, 8))
    scene.alpha_composite(box, (20, 120))
    # A speech bubble of the tutorial.
    bubble = _open(assets, "gameResources/ui/teach/dialog_box_1.png")
    ImageDraw.Draw(bubble).multiline_text((40, 62), "Drag to aim,\nlet go to fire!", font=font, fill=(58, 0, 0), anchor="lm")
    scene.alpha_composite(bubble, (640, 130))
    # A fading notice and a counter badge on an icon.
    notice = _open(assets, "gameResources/ui/common/notify_bg.png")
    ImageDraw.Draw(notice).text((notice.width // 2, notice.height // 2), "邮件发送成功！  Mail sent!", font=cjk, fill=(255, 255, 255), anchor="mm")
    scene.alpha_composite(notice, ((960 - notice.width) // 2, 26))
    slot = _open(assets, "gameResources/ui/shop/Item_icon_bg.png")
    slot.alpha_composite(_open(assets, "gameResources/shopitems/tickets.png"), (12, 12))
    bar = _open(assets, "gameResources/ui/strengthen/Item_icon_information.png")
    bar = bar.transpose(Image.FLIP_TOP_BOTTOM)
    slot.alpha_composite(bar, (4, slot.height - bar.height - 4))
    ImageDraw.Draw(slot).text((slot.width - 12, slot.height - 17), "x25", font=ImageFont.truetype(fonts.file("body"), 16), fill="white", anchor="rm")
    badge = Image.new("RGBA", (40, 28))
    left, mid, right = (_open(assets, f"gameResources/ui/island/island_num_bg{i}.png") for i in (1, 2, 3))
    badge.alpha_composite(left, (0, 0))
    badge.alpha_composite(mid, (13, 0))
    badge.alpha_composite(right, (13 + mid.width - 1, 0))
    ImageDraw.Draw(badge).text((badge.width // 2, 14), "12", font=ImageFont.truetype(fonts.file("body"), 15), fill="white", anchor="mm")
    scene.alpha_composite(slot, (470, 450))
    scene.alpha_composite(badge, (470 + slot.width - 30, 442))
    # The experience bar.
    track = _open(assets, "gameResources/ui/player/experience_bg.png")
    fill = _open(assets, "gameResources/ui/player/experience.png")
    fill = fill.crop((0, 0, int(fill.width * 0.62), fill.height))
    track.alpha_composite(fill, (4, 4))
    ImageDraw.Draw(track).text((track.width // 2, track.height // 2), "620  /  1000", font=ImageFont.truetype(fonts.file("body"), 16), fill="white", anchor="mm")
    scene.alpha_composite(track, (20, 600))
    return scene


def draw(source, out):
    palette = Palette(os.path.join(source, "art", "palette.txt"))
    fonts = Fonts(os.path.join(source, "art", "fonts.txt"))
    assets = os.path.join(out, "assets")
    with open(os.path.join(out, "pictures.txt"), encoding="utf-8") as f:
        names = [n.strip() for n in f if n.strip()]
    files = [n for n in names if os.path.exists(os.path.join(assets, n)) and _is_png(assets, n)]
    hero = SetImages("gameResources/qox_animation", "kitHero", lambda p: open(os.path.join(assets, p), "rb").read())

    head_font = ImageFont.truetype(fonts.file("title"), 30)
    label_font = ImageFont.truetype(fonts.file("body"), 13)
    blocks = []  # (kind, payload)
    blocks.append(("scene", _scene(assets, palette, fonts, hero)))
    # Hero strip: every frame of every animation in three outfits.
    outfits = [{}, {"bbody": "suit_red", "bhead": "crown_gold", "bface": "grin", "weapon": "hammer", "wing": "bat"},
               {"bhead": "bun_dark", "bface": "brave", "weapon": "wand"}]
    strip = []
    for outfit in outfits:
        for anim, refs in hero.iwco["anims"].items():
            for f in refs:
                strip.append(hero.draw(f, outfit))
    blocks.append(("hero", strip))
    groups = {}
    for n in files:
        if "/qox_animation/" in n:
            continue
        folder = os.path.dirname(n) or "(package root)"
        groups.setdefault(folder, []).append(n)
    # Lay everything out.
    table = open(os.path.join(assets, "gameResources/qoxPngFilePool.bin"), "rb").read()
    sizes = {}

    def label_key(x, y):
        return (x, y)

    y = MARGIN + 70
    scene = blocks[0][1]
    layout = [("image", scene, (PAGE_W - scene.width) // 2, y)]
    y += scene.height + 30
    layout.append(("head", "kitHero: three animations, equipment swapped (tile animation read back)", MARGIN, y))
    y += 44
    x = MARGIN
    row_h = 0
    for fig, (ox, oy) in strip:
        if x + fig.width > PAGE_W - MARGIN:
            x, y, row_h = MARGIN, y + row_h + GAP, 0
        layout.append(("figure", fig, x, y + 130 - oy))
        x += max(fig.width, 60) + GAP
        row_h = max(row_h, 150)
    y += row_h + 24
    order = sorted(groups, key=lambda g: (g != "(package root)", g != "gameResources/ui/common", g))
    for folder in order:
        members = groups[folder]
        layout.append(("head", folder, MARGIN, y))
        y += 42
        x, row_h = MARGIN, 0
        for n in members:
            im = _open(assets, n)
            shown = _fit(im, 820, 240)
            w = max(shown.width, int(label_font.getlength(os.path.basename(n))) + 4, 60)
            if x + w > PAGE_W - MARGIN:
                x, y, row_h = MARGIN, y + row_h + GAP, 0
            layout.append(("cell", shown, x, y, os.path.basename(n), im.size))
            if n.startswith("gameResources/"):
                found = read_size_table(table, n[len("gameResources/"):])
                if found:
                    sizes[label_key(x, y)] = found
            x += w + GAP
            row_h = max(row_h, shown.height + 34)
        y += row_h + 18
    height = y + MARGIN
    page = Image.new("RGBA", (PAGE_W, height), palette.rgb("paper", "light") + (255,))
    d = ImageDraw.Draw(page)
    # A header band in the rim colour.
    d.rectangle((0, 0, PAGE_W, 74), fill=palette.rgb("rim") + (255,))
    d.rectangle((0, 70, PAGE_W, 74), fill=palette.rgb("ink") + (255,))
    d.text((MARGIN, 36), "PelloQuin  -  the kit's pictures", font=ImageFont.truetype(fonts.file("title"), 42), fill="white", anchor="lm", stroke_width=4, stroke_fill=palette.rgb("ink"))
    ink = palette.rgb("text") + (255,)
    for item in layout:
        kind = item[0]
        if kind == "image":
            _, im, x, yy = item
            page.alpha_composite(im, (x, yy))
            d.rectangle((x - 3, yy - 3, x + im.width + 2, yy + im.height + 2), outline=palette.rgb("ink"), width=3)
        elif kind == "head":
            _, text, x, yy = item
            d.text((x, yy + 16), text, font=head_font, fill=palette.rgb("rim", "dark") + (255,), anchor="lm")
            d.line((x, yy + 36, PAGE_W - MARGIN, yy + 36), fill=palette.rgb("paper", "dark") + (255,), width=2)
        elif kind == "figure":
            _, im, x, yy = item
            page.alpha_composite(im, (x, max(0, yy)))
        else:
            _, im, x, yy, label, size = item
            back = _checker(im.width, im.height)
            page.alpha_composite(back, (x, yy))
            page.alpha_composite(im, (x, yy))
            d.text((x, yy + im.height + 4), f"{label}", font=label_font, fill=ink)
            drawn = sizes.get(label_key(x, yy), size)
            note = f"{size[0]}x{size[1]}" if tuple(drawn) == tuple(size) else f"{size[0]}x{size[1]}, drawn {drawn[0]}x{drawn[1]}"
            d.text((x, yy + im.height + 18), note, font=label_font, fill=palette.rgb("grey", "dark") + (255,))
    path = os.path.join(out, "contact-sheet.png")
    page.convert("RGB").save(path + ".tmp.png", "PNG")
    os.replace(path + ".tmp.png", path)
    return path


def draw_figures(source, out):
    """Every tile-animation set of the package, every animation frame by frame, read back from
    the files the client loads (figure-sheet.png)."""
    from . import figuresheet

    palette = Palette(os.path.join(source, "art", "palette.txt"))
    fonts = Fonts(os.path.join(source, "art", "fonts.txt"))
    page = figuresheet.draw(os.path.join(out, "assets"), fonts.file("body"), palette.rgb("text") + (255,),
                            palette.rgb("paper", "light") + (255,))
    path = os.path.join(out, "figure-sheet.png")
    page.convert("RGB").save(path + ".tmp.png", "PNG")
    os.replace(path + ".tmp.png", path)
    return path
