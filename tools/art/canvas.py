"""Drawing helpers shared by every art generator.

Shapes are drawn four times larger than the output and scaled down at the end, which gives smooth
edges without any anti-aliasing support in the drawing calls. A silhouette outline is grown from
the alpha of everything drawn, so each sprite reads at phone size against any ground colour.
"""

import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 4  # supersampling factor
INK = (28, 22, 34, 255)  # outline colour used across the whole game


def rgba(c, a=255):
    """Accept (r, g, b), (r, g, b, a) or '#rrggbb' and return an RGBA tuple."""
    if isinstance(c, str):
        c = c.lstrip("#")
        return (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), a)
    if len(c) == 3:
        return (c[0], c[1], c[2], a)
    return tuple(c)


def shade(c, f):
    """Lighten (f > 0) toward white or darken (f < 0) toward black, keeping alpha."""
    r, g, b, a = rgba(c)
    if f >= 0:
        return (int(r + (255 - r) * f), int(g + (255 - g) * f), int(b + (255 - b) * f), a)
    f = -f
    return (int(r * (1 - f)), int(g * (1 - f)), int(b * (1 - f)), a)


class Canvas:
    """An RGBA drawing surface addressed in output pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))

    # --- masks -----------------------------------------------------------------------------
    def mask(self):
        return Image.new("L", self.img.size, 0)

    @staticmethod
    def pts(points):
        return [(x * SS, y * SS) for x, y in points]

    def paint(self, m, color, color2=None, vertical=True, radial=None):
        """Fill the mask with a flat colour, a linear gradient, or a radial gradient.

        radial is (cx, cy, r) in output pixels: color at the centre fading to color2 at r.
        """
        color = rgba(color)
        if color2 is None:
            layer = Image.new("RGBA", self.img.size, color)
        else:
            color2 = rgba(color2)
            if radial:
                cx, cy, r = (v * SS for v in radial)
                # The stock gradient reaches white only at its corners; double it so the edge of
                # the circle of radius r is fully color2.
                g = Image.radial_gradient("L").point(lambda v: min(255, 2 * v))
                g = g.resize((int(2 * r) + 1, int(2 * r) + 1))
                ramp = Image.new("L", self.img.size, 255)
                ramp.paste(g, (int(cx - r), int(cy - r)))
            else:
                box = m.getbbox() or (0, 0, 1, 1)
                bw, bh = max(1, box[2] - box[0]), max(1, box[3] - box[1])
                g = Image.linear_gradient("L")
                if not vertical:
                    g = g.rotate(90)
                ramp = Image.new("L", self.img.size, 0)
                ramp.paste(g.resize((bw, bh)), box[:2])
            layer = Image.composite(
                Image.new("RGBA", self.img.size, color2), Image.new("RGBA", self.img.size, color), ramp
            )
        self.img.alpha_composite(Image.composite(layer, Image.new("RGBA", self.img.size, (0, 0, 0, 0)), m))
        return self

    # --- shapes ----------------------------------------------------------------------------
    def poly(self, points, color, color2=None, **kw):
        m = self.mask()
        ImageDraw.Draw(m).polygon(self.pts(points), fill=255)
        return self.paint(m, color, color2, **kw)

    def rect(self, x0, y0, x1, y1, color, color2=None, r=0, **kw):
        m = self.mask()
        d = ImageDraw.Draw(m)
        box = [x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1]
        if r > 0:
            d.rounded_rectangle(box, radius=r * SS, fill=255)
        else:
            d.rectangle(box, fill=255)
        return self.paint(m, color, color2, **kw)

    def ellipse(self, x0, y0, x1, y1, color, color2=None, **kw):
        m = self.mask()
        ImageDraw.Draw(m).ellipse([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], fill=255)
        return self.paint(m, color, color2, **kw)

    def circle(self, cx, cy, r, color, color2=None, **kw):
        return self.ellipse(cx - r, cy - r, cx + r, cy + r, color, color2, **kw)

    def ball(self, cx, cy, r, color, light=0.45, dark=-0.45):
        """A sphere lit from the upper left."""
        return self.circle(cx, cy, r, shade(color, light), shade(color, dark),
                           radial=(cx - r * 0.3, cy - r * 0.3, r * 1.3))

    def line(self, points, color, width, joint=True):
        m = self.mask()
        d = ImageDraw.Draw(m)
        d.line(self.pts(points), fill=255, width=int(width * SS), joint="curve" if joint else None)
        if joint:
            for x, y in points:
                r = width * SS / 2
                d.ellipse([x * SS - r, y * SS - r, x * SS + r, y * SS + r], fill=255)
        return self.paint(m, color)

    def arc(self, x0, y0, x1, y1, start, end, color, width):
        m = self.mask()
        ImageDraw.Draw(m).arc([x0 * SS, y0 * SS, x1 * SS, y1 * SS], start, end, fill=255, width=int(width * SS))
        return self.paint(m, color)

    def text(self, x, y, s, size, color, font="DejaVuSans-Bold.ttf", anchor="mm"):
        from PIL import ImageFont
        f = ImageFont.truetype(os.path.join("/usr/share/fonts/truetype/dejavu", font), int(size * SS))
        m = self.mask()
        ImageDraw.Draw(m).text((x * SS, y * SS), s, fill=255, font=f, anchor=anchor)
        return self.paint(m, color)

    def erase(self, draw_fn):
        """Cut a hole: draw_fn(ImageDraw, SS) draws 255 where pixels become transparent."""
        m = self.mask()
        draw_fn(ImageDraw.Draw(m), SS)
        a = self.img.getchannel("A")
        self.img.putalpha(ImageChops.subtract(a, m))
        return self

    def paste(self, other, x=0, y=0):
        """Composite a finished image (output resolution) at (x, y)."""
        big = other.resize((other.width * SS, other.height * SS), Image.LANCZOS)
        self.img.alpha_composite(big, (int(x * SS), int(y * SS)))
        return self

    # --- output ----------------------------------------------------------------------------
    def finish(self, outline=3.0, ocolor=INK, shadow=0):
        """Scale down and add the silhouette outline (and an optional drop shadow below it)."""
        img = self.img
        if outline > 0:
            a = img.getchannel("A").point(lambda v: 255 if v > 40 else 0)
            grown = a.filter(ImageFilter.GaussianBlur(outline * SS * 0.55))
            grown = grown.point(lambda v: 255 if v > 8 else 0).filter(ImageFilter.GaussianBlur(SS * 0.5))
            base = Image.new("RGBA", img.size, (0, 0, 0, 0))
            base.paste(Image.new("RGBA", img.size, rgba(ocolor)), (0, 0), grown)
            if shadow:
                sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
                sh.paste(Image.new("RGBA", img.size, (0, 0, 0, 90)), (0, int(shadow * SS)), grown)
                sh.alpha_composite(base)
                base = sh
            base.alpha_composite(img)
            img = base
        return img.resize((self.w, self.h), Image.LANCZOS)


def save(img, root, name):
    """Write name (a path without extension, using '/') under root as PNG."""
    path = os.path.join(root, *name.split("/")) + ".png"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)
    return path


def sheet(images, columns, cell_w, cell_h):
    """Lay images out in a grid of cells, left to right then top to bottom."""
    rows = (len(images) + columns - 1) // columns
    out = Image.new("RGBA", (columns * cell_w, rows * cell_h), (0, 0, 0, 0))
    for i, im in enumerate(images):
        out.alpha_composite(im, ((i % columns) * cell_w, (i // columns) * cell_h))
    return out
