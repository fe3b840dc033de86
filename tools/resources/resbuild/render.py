"""SVG to PNG through librsvg, and the picture operations done on pixels: the pressed and
disabled states, shipping a picture smaller than it is drawn, and PNG bytes that are the same on
every run."""

import io
import subprocess

from PIL import Image, ImageEnhance, ImageOps

RSVG = "rsvg-convert"


def svg_to_image(svg_text, w, h):
    done = subprocess.run(
        [RSVG, "--width", str(w), "--height", str(h), "--format", "png"],
        input=svg_text.encode("utf-8"),
        capture_output=True,
        check=False,
    )
    if done.returncode != 0:
        raise RuntimeError(f"rsvg-convert failed: {done.stderr.decode(errors='replace').strip()}")
    image = Image.open(io.BytesIO(done.stdout))
    image.load()
    return image.convert("RGBA")


def png_bytes(image):
    """PNG with no time stamp or other varying chunk: same pixels, same bytes."""
    out = io.BytesIO()
    image.save(out, "PNG", optimize=False, compress_level=9)
    return out.getvalue()


def pressed(image):
    """The pressed state: a little darker and sunk a few pixels, the same size."""
    w, h = image.size
    shift = max(1, round(h * 0.04))
    darker = ImageEnhance.Brightness(image.convert("RGBA")).enhance(0.84)
    r, g, b, a = darker.split()
    darker = Image.merge("RGBA", (r, g, b, a))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.paste(darker.crop((0, 0, w, h - shift)), (0, shift))
    return out


def disabled(image):
    """The disabled state: washed-out grey, slightly see-through."""
    rgba = image.convert("RGBA")
    alpha = rgba.getchannel("A")
    grey = ImageOps.grayscale(rgba.convert("RGB"))
    grey = ImageEnhance.Contrast(grey).enhance(0.7)
    grey = ImageEnhance.Brightness(grey).enhance(1.12)
    tint = Image.merge("RGB", (grey, grey, grey.point(lambda v: min(255, v + 6))))
    out = tint.convert("RGBA")
    out.putalpha(alpha.point(lambda v: v * 9 // 10))
    return out


STATE_MAKERS = {"sel": pressed, "not": disabled}


def shipped(image, factor):
    """The picture as stored when it ships smaller than drawn (the size table gives the full size)."""
    if factor == 1:
        return image
    w, h = image.size
    return image.resize((max(1, round(w * factor)), max(1, round(h * factor))), Image.LANCZOS)
