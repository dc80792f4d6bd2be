#!/usr/bin/python3
"""Makes every picture that the screens and the report load, under bmp/, and bmp/manifest.txt.

Run from anywhere (needs Debian's python3-pil and fonts-nanum, only to remake the images):

    apt-get install python3-pil fonts-nanum
    /usr/bin/python3 tools/make_images.py

Each row of IMAGES is one file: its path under bmp/, the control that shows it (x, y, width,
height in layout units; the pixel size follows the runtime's rounding: 7/32 px across, 1/4 px
down), its kind (one drawing routine per kind), its label, and the picture it sits on, so that
its corners and edges blend into what lies behind it. A picture that goes on paper is drawn at
the resolution that prints sharp at its size on the page (300 dpi, PAPER_SCALE times its screen
pixels); the report scales it to its control. The files are committed; rerun this script after
changing a row and commit the results.
"""

import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bmp")
FONT_DIR = "/usr/share/fonts/truetype/nanum"
SS = 4  # supersampling factor for shapes
PAPER_SCALE = 300 / 96  # pixels of a paper picture per screen pixel (layout units are 96 dpi)

# Palette: deep teal, warm neutrals, a muted gold accent.
TEAL = (31, 95, 91)
TEAL_DARK = (21, 68, 65)
TEAL_LIGHT = (46, 125, 118)
TEAL_TINT = (226, 238, 235)
GOLD = (201, 168, 106)
PAPER_TOP = (245, 242, 235)
PAPER_BOTTOM = (233, 227, 214)
CARD_TOP = (255, 255, 255)
CARD_BOTTOM = (249, 247, 241)
LINE = (218, 210, 195)
INK = (38, 56, 54)
MUTED = (96, 110, 106)
SLATE = (88, 100, 98)
SLATE_DARK = (62, 72, 70)
WHITE = (255, 255, 255)


class Row:
    def __init__(self, path, control, kind, label, on=None, paper=False):
        self.path, self.control, self.kind, self.label, self.on = path, control, kind, label, on
        self.scale = PAPER_SCALE if paper else 1


# Step 1's background (p_2 of the step 1 screen) is the one shown at its own size.
BG = "sub02/sub_mbg3.jpg"
SEX_PANEL = "sub01/sub_mbg1_2.jpg"

IMAGES = [
    Row("main/intro.jpg", (0, 0, 2423, 2400), "intro", "Velkaro"),
    Row("main/main_bg1.jpg", (0, 0, 4681, 2728), "entry_background", "login"),
    Row("main/btn_들어가기.jpg", (1605, 1660, 421, 136), "button", "들어가기", "main/main_bg1.jpg"),
    Row("main/main_bg2.jpg", (0, 0, 4681, 2728), "entry_background", "register"),
    Row("main/btn_등록.jpg", (1605, 1664, 421, 284), "button", "등록", "main/main_bg2.jpg"),
    Row(BG, (9, 0, 4681, 3072), "background", ""),
    Row("sub01/해당성별클릭.jpg", (105, 48, 1449, 156), "caption", "해당 성별을 클릭하세요", BG),
    Row(SEX_PANEL, (133, 244, 4352, 924), "sex_panel", "성별 구분", BG),
    Row("sub01/btn_m01.jpg", (1239, 688, 997, 376), "sex_button", "한우거세", SEX_PANEL),
    Row("sub01/btn_m01_o.jpg", (1239, 688, 997, 376), "sex_button_selected", "한우거세", SEX_PANEL),
    Row("sub01/btn_m02.jpg", (2322, 688, 997, 376), "sex_button", "한우암소", SEX_PANEL),
    Row("sub01/btn_m02_o.jpg", (2322, 688, 997, 376), "sex_button_selected", "한우암소", SEX_PANEL),
    Row("sub01/btn_m03.jpg", (3406, 688, 997, 376), "sex_button", "한우수소", SEX_PANEL),
    Row("sub01/btn_m03_o.jpg", (3406, 688, 997, 376), "sex_button_selected", "한우수소", SEX_PANEL),
    Row("sub01/하단텍스트1.jpg", (105, 2428, 1696, 304), "footer", "step1", BG),
    Row("sub02/sub_tit03.jpg", (105, 1228, 1271, 88), "subcaption", "도체 등급 형질 입력", BG),
    Row("sub02/btn_prev.gif", (3077, 1200, 421, 128), "button_back", "이전", BG),
    Row("sub02/btn_next.gif", (3547, 1200, 421, 128), "button_forward", "다음", BG),
    Row("sub02/btn_종료.jpg", (4018, 1200, 421, 128), "button_quiet", "종료", BG),
    Row("sub02/btn_print.gif", (3049, 100, 421, 128), "button", "인쇄", BG),
    # The panel behind the form (step 1) and behind the table (step 2), both stretched: drawn at
    # the larger, step 2 size.
    Row("sub02/서브내용_1.gif", (119, 252, 4329, 2124), "panel", "", BG),
    Row("sub02/Tamsivo.jpg", (105, 48, 1271, 156), "caption", "숙성일수 예측 결과", BG),
    Row("sub02/하단텍스트2.jpg", (105, 2348, 2235, 284), "footer", "step2", BG),
    Row("sub02/logo.jpg", (3762, 2472, 805, 236), "logo", "한우 숙성일수 예측", BG),
    Row("sub02/copyright.jpg", (1824, 2612, 1033, 88), "copyright", "© Velkaro. 모든 권리 보유.", BG),
    # The report's logo, printed.
    Row("sub02/nuv_logo.JPG", (18, 344, 613, 220), "logo", "한우 숙성일수 예측", paper=True),
]

# Texts of the two password sheets' backgrounds: heading, hint, note, and the labels of the
# entry boxes with the boxes' own positions (x, y, width, height in layout units).
ENTRY_SCREENS = {
    "login": dict(
        heading="비밀번호 입력",
        hint="등록한 비밀번호를 입력한 뒤 [들어가기]를 누르세요.",
        note="비밀번호는 대소문자를 구분합니다.",
        fields=[("비밀번호", (896, 1680, 640, 96))],
        framed=True,  # this box has no border of its own
    ),
    "register": dict(
        heading="비밀번호 등록 · 변경",
        hint="새 비밀번호를 두 번 입력한 뒤 [등록]을 누르세요.",
        note="두 칸에 같은 비밀번호를 입력해야 합니다.",
        fields=[("새 비밀번호", (896, 1680, 640, 96)), ("비밀번호 확인", (896, 1828, 640, 96))],
        framed=False,
    ),
}

# What the program does, for the start picture and the password sheets.
PURPOSE_TITLE = "한우 부위별 숙성일수 예측"
PURPOSE_LINES = ["성별과 도체 등급 형질 10가지로", "24개 부위의 숙성일수를 산출합니다."]

FOOTERS = {
    "step1": [
        "1. 해당 성별을 선택합니다.",
        "2. 도체 등급 형질 10가지를 입력합니다.",
        "3. [다음]을 누르면 부위별 숙성일수를 계산합니다.",
    ],
    "step2": [
        "※ 결과 값은 절대값이 아니며, 추정치입니다.",
        "※ 마이너스(-) 값은 별다른 숙성기간이 필요 없음을 뜻합니다.",
        "※ 숙성정도에 따른 값의 차이가 작으면 숙성의 효과가 없음을 뜻합니다.",
    ],
}


# ---------------------------------------------------------------- units and drawing helpers


def to_px(units, ratio):
    return int(math.floor(units * ratio + 0.5))


def pixel_rect(control, scale=1):
    """The control's rectangle in pixels, rounded edge by edge as the runtime does; `scale` times
    the screen's pixels for a paper picture."""
    x, y, w, h = control
    left, top = to_px(x, 7 / 32 * scale), to_px(y, 1 / 4 * scale)
    return left, top, to_px(x + w, 7 / 32 * scale) - left, to_px(y + h, 1 / 4 * scale) - top


def font(size, bold=False):
    name = "NanumGothicBold.ttf" if bold else "NanumGothic.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def fitted_font(text, max_width, size, bold=False):
    """The largest font up to `size` in which `text` fits `max_width` pixels."""
    while size > 8 and font(size, bold).getlength(text) > max_width:
        size -= 1
    return font(size, bold)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def vertical_gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGB", size)
    draw = ImageDraw.Draw(img)
    for y in range(h):
        draw.line([(0, y), (w, y)], fill=mix(top, bottom, y / max(h - 1, 1)))
    return img


def diagonal_gradient(size, a, b):
    w, h = size
    small = Image.new("RGB", (64, 64))
    px = small.load()
    for y in range(64):
        for x in range(64):
            px[x, y] = mix(a, b, (x + y) / 126)
    return small.resize(size, Image.BICUBIC)


def rounded_mask(size, box, radius):
    """An antialiased mask of a rounded rectangle `box` inside an image of `size`."""
    w, h = size
    big = Image.new("L", (w * SS, h * SS), 0)
    x0, y0, x1, y1 = box
    ImageDraw.Draw(big).rounded_rectangle(
        [x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius=radius * SS, fill=255
    )
    return big.resize(size, Image.LANCZOS)


def paste_fill(base, fill, mask):
    """Paints `fill` (a colour or an image of base's size) onto base through mask."""
    layer = fill if isinstance(fill, Image.Image) else Image.new("RGB", base.size, fill)
    base.paste(layer, (0, 0), mask)


def rounded_box(base, box, radius, fill, border=None, border_width=1.0):
    """A rounded rectangle with an optional border, both antialiased."""
    if border is not None:
        paste_fill(base, border, rounded_mask(base.size, box, radius))
        x0, y0, x1, y1 = box
        d = border_width
        box = (x0 + d, y0 + d, x1 - d, y1 - d)
        radius = max(radius - d, 0)
    paste_fill(base, fill, rounded_mask(base.size, box, radius))


def soft_shadow(base, box, radius, offset=3, blur=8, strength=60):
    mask = rounded_mask(base.size, (box[0], box[1] + offset, box[2], box[3] + offset), radius)
    mask = mask.filter(ImageFilter.GaussianBlur(blur)).point(lambda v: v * strength // 255)
    paste_fill(base, (40, 50, 48), mask)


def soft_circle(base, centre, r, colour, alpha):
    w, h = base.size
    mask = Image.new("L", (w, h), 0)
    cx, cy = centre
    ImageDraw.Draw(mask).ellipse([cx - r, cy - r, cx + r, cy + r], fill=alpha)
    paste_fill(base, colour, mask.filter(ImageFilter.GaussianBlur(2)))


def text(draw, xy, s, f, fill, anchor="la"):
    draw.text(xy, s, font=f, fill=fill, anchor=anchor)


def polyline(base, pts, width, colour):
    """An antialiased polyline through `pts` (pixel coordinates)."""
    w, h = base.size
    big = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(big).line([(x * SS, y * SS) for x, y in pts], fill=255, width=int(width * SS), joint="curve")
    paste_fill(base, colour, big.resize((w, h), Image.LANCZOS))


def chevron(base, centre, size, colour, pointing):
    """A small chevron, pointing left (-1) or right (+1)."""
    cx, cy = centre
    polyline(base, [(cx - pointing * size / 2, cy - size), (cx + pointing * size / 2, cy),
                    (cx - pointing * size / 2, cy + size)], 1.8, colour)


def logo_mark(base, box):
    """The program's mark: a teal rounded square with a white V and a gold dot."""
    x0, y0, x1, y1 = box
    side = x1 - x0
    grad = Image.new("RGB", base.size, TEAL)
    grad.paste(diagonal_gradient((side, side), TEAL_LIGHT, TEAL_DARK), (x0, y0))
    paste_fill(base, grad, rounded_mask(base.size, box, side * 0.24))
    polyline(base, [(x0 + 0.27 * side, y0 + 0.28 * side), (x0 + 0.5 * side, y0 + 0.72 * side),
                    (x0 + 0.73 * side, y0 + 0.28 * side)], 0.12 * side, WHITE)
    soft_circle(base, (x0 + 0.76 * side, y0 + 0.76 * side), max(side * 0.07, 1.5), GOLD, 255)


# ---------------------------------------------------------------- one routine per kind


def draw_background(size, row, backdrop):
    img = vertical_gradient(size, PAPER_TOP, PAPER_BOTTOM)
    ImageDraw.Draw(img).rectangle([0, 0, size[0], 3], fill=TEAL)
    return img


def draw_intro(size, row, backdrop):
    w, h = size
    img = diagonal_gradient(size, TEAL_LIGHT, TEAL_DARK)
    for centre, r, a in [((w * 0.92, h * 0.1), 170, 18), ((w * 0.05, h * 0.95), 210, 14),
                         ((w * 0.85, h * 0.9), 90, 10)]:
        soft_circle(img, centre, r, WHITE, a)
    soft_shadow(img, (w // 2 - 44, 150, w // 2 + 44, 238), 21, offset=5, blur=9, strength=90)
    logo_mark(img, (w // 2 - 44, 150, w // 2 + 44, 238))
    draw = ImageDraw.Draw(img)
    text(draw, (w // 2, 300), row.label, font(54, True), WHITE, "mm")
    draw.line([(w // 2 - 28, 345), (w // 2 + 28, 345)], fill=GOLD, width=3)
    text(draw, (w // 2, 380), PURPOSE_TITLE + " 프로그램", font(19, True), (222, 238, 234), "mm")
    text(draw, (w // 2, 412), " ".join(PURPOSE_LINES), font(13), (190, 216, 211), "mm")
    draw.rectangle([0, h - 48, w, h], fill=(245, 242, 235))
    text(draw, (w // 2, h - 24), "© Velkaro", font(12), MUTED, "mm")
    return img


def draw_entry_background(size, row, backdrop):
    w, h = size
    screen = ENTRY_SCREENS[row.label]
    img = vertical_gradient(size, PAPER_TOP, PAPER_BOTTOM)

    # Right: the program's panel.
    hero_x = 600
    hero = diagonal_gradient((w - hero_x, h), TEAL_LIGHT, TEAL_DARK)
    for centre, r, a in [((w - hero_x - 40, 70), 160, 18), ((60, h - 30), 190, 14)]:
        soft_circle(hero, centre, r, WHITE, a)
    img.paste(hero, (hero_x, 0))
    draw = ImageDraw.Draw(img)
    logo_mark(img, (hero_x + 64, 214, hero_x + 120, 270))
    text(draw, (hero_x + 64, 300), "Velkaro", font(46, True), WHITE, "lt")
    draw.line([(hero_x + 66, 366), (hero_x + 106, 366)], fill=GOLD, width=3)
    text(draw, (hero_x + 64, 384), PURPOSE_TITLE, font(19, True), (222, 238, 234), "lt")
    for i, line in enumerate(PURPOSE_LINES):
        text(draw, (hero_x + 64, 420 + 22 * i), line, font(14), (190, 216, 211), "lt")

    # Left: the card around the entry boxes and the button.
    card = (72, 262, 520, 548)
    soft_shadow(img, card, 16)
    rounded_box(img, card, 16, vertical_gradient(size, CARD_TOP, CARD_BOTTOM), LINE)
    draw = ImageDraw.Draw(img)
    draw.rectangle([card[0] + 1, card[1] + 16, card[0] + 5, card[1] + 56], fill=TEAL)
    text(draw, (104, 296), screen["heading"], font(22, True), TEAL_DARK, "lt")
    text(draw, (104, 334), screen["hint"], font(13), MUTED, "lt")
    draw.line([(104, 372), (488, 372)], fill=LINE, width=1)
    for label, control in screen["fields"]:
        x, y, bw, bh = pixel_rect(control)
        text(draw, (x - 12, y + bh // 2), label, font(14, True), INK, "rm")
        if screen["framed"]:
            rounded_box(img, (x - 4, y - 3, x + bw + 4, y + bh + 3), 4, WHITE, (176, 166, 146))
            draw = ImageDraw.Draw(img)
    text(draw, (104, 514), screen["note"], font(12), MUTED, "lt")
    return img


def button_face(size, backdrop, top, bottom, border, highlight):
    w, h = size
    img = backdrop.copy()
    box = (0, 0, w, h)
    radius = min(8, h // 3)
    rounded_box(img, box, radius, vertical_gradient(size, top, bottom), border)
    ImageDraw.Draw(img).line([(radius, 1), (w - radius, 1)], fill=highlight)
    return img


def label_on_button(img, label, colour, shift=0):
    w, h = img.size
    f = fitted_font(label, w - 24, min(15, h // 2), True)
    ImageDraw.Draw(img).text((w // 2 + shift, h // 2), label, font=f, fill=colour, anchor="mm")
    return f.getlength(label)


def draw_button(size, row, backdrop):
    img = button_face(size, backdrop, TEAL_LIGHT, TEAL, TEAL_DARK, (84, 150, 143))
    label_on_button(img, row.label, WHITE)
    return img


def draw_button_quiet(size, row, backdrop):
    img = button_face(size, backdrop, SLATE, SLATE_DARK, (50, 58, 56), (120, 132, 130))
    label_on_button(img, row.label, WHITE)
    return img


def draw_button_back(size, row, backdrop):
    img = button_face(size, backdrop, WHITE, (240, 236, 227), TEAL, WHITE)
    w, h = size
    width = label_on_button(img, row.label, TEAL_DARK, 5)
    chevron(img, (w // 2 + 5 - width / 2 - 9, h / 2), 4, TEAL_DARK, -1)
    return img


def draw_button_forward(size, row, backdrop):
    img = button_face(size, backdrop, TEAL_LIGHT, TEAL, TEAL_DARK, (84, 150, 143))
    w, h = size
    width = label_on_button(img, row.label, WHITE, -5)
    chevron(img, (w // 2 - 5 + width / 2 + 9, h / 2), 4, WHITE, 1)
    return img


def sex_face(size, row, backdrop, selected):
    w, h = size
    img = backdrop.copy()
    box = (1, 1, w - 1, h - 1)
    if selected:
        rounded_box(img, box, 14, vertical_gradient(size, TEAL_LIGHT, TEAL_DARK), TEAL_DARK, 1.5)
        colour, ring, sub = WHITE, WHITE, (205, 228, 223)
    else:
        rounded_box(img, box, 14, vertical_gradient(size, CARD_TOP, (244, 240, 232)), (200, 191, 174), 1.5)
        colour, ring, sub = INK, (170, 161, 143), MUTED
    cx, cy, r = 34, h // 2, 12
    rounded_box(img, (cx - r, cy - r, cx + r, cy + r), r, WHITE if selected else CARD_TOP, ring, 2)
    if selected:
        rounded_box(img, (cx - 6, cy - 6, cx + 6, cy + 6), 6, GOLD)
    draw = ImageDraw.Draw(img)
    text(draw, (60, cy - 3), row.label, font(24, True), colour, "ls")
    text(draw, (61, cy + 20), "선택됨" if selected else "클릭하여 선택", font(12), sub, "ls")
    return img


def draw_sex_button(size, row, backdrop):
    return sex_face(size, row, backdrop, False)


def draw_sex_button_selected(size, row, backdrop):
    return sex_face(size, row, backdrop, True)


def hills(base, clip, fade_to, layers):
    """Soft rolling hills, fading out downwards by `fade_to`, painted inside the mask `clip`.
    Each layer: (base line, amplitude, period, phase, colour, alpha)."""
    w, h = base.size
    fade = Image.new("L", (1, h))
    for y in range(h):
        fade.putpixel((0, y), max(0, int(255 * (1 - y / fade_to))))
    fade = fade.resize((w, h))
    for line, amplitude, period, phase, colour, alpha in layers:
        big = Image.new("L", (w * SS, h * SS), 0)
        pts = [(x * SS, (line + amplitude * math.sin(x / period + phase)) * SS) for x in range(0, w + 3, 3)]
        pts += [(w * SS, h * SS), (0, h * SS)]
        ImageDraw.Draw(big).polygon(pts, fill=alpha)
        mask = ImageChops.multiply(ImageChops.multiply(big.resize((w, h), Image.LANCZOS), fade), clip)
        paste_fill(base, colour, mask)


def draw_sex_panel(size, row, backdrop):
    w, h = size
    img = backdrop.copy()
    box = (0, 0, w, h - 3)
    soft_shadow(img, (2, 0, w - 2, h - 6), 16, offset=2, blur=3, strength=40)
    rounded_box(img, box, 16, vertical_gradient(size, (240, 246, 243), CARD_BOTTOM), LINE)
    inner = rounded_mask(size, (1, 1, w - 1, h - 4), 15)
    hills(img, inner, 130, [(46, 9, 150, 0.6, TEAL_LIGHT, 40), (62, 12, 110, 2.2, TEAL, 46),
                            (80, 8, 190, 4.0, TEAL_DARK, 36)])
    draw = ImageDraw.Draw(img)
    # Buttons stand at y 111..205 of this panel; the label zone lies to their left.
    mid = 158
    draw.rectangle([22, mid - 26, 25, mid + 26], fill=TEAL)
    text(draw, (36, mid - 14), row.label, font(19, True), TEAL_DARK, "lm")
    text(draw, (36, mid + 8), "선택한 성별의 모델로", font(12), MUTED, "lm")
    text(draw, (36, mid + 24), "숙성일수를 계산합니다.", font(12), MUTED, "lm")
    return img


def draw_panel(size, row, backdrop):
    w, h = size
    img = backdrop.copy()
    rounded_box(img, (0, 0, w, h - 8), 14, vertical_gradient(size, CARD_TOP, CARD_BOTTOM), LINE, 2)
    return img


def draw_caption(size, row, backdrop):
    w, h = size
    img = backdrop.copy()
    bar = max(h - 16, 10)
    rounded_box(img, (2, (h - bar) // 2, 7, (h + bar) // 2), 2, TEAL)
    draw = ImageDraw.Draw(img)
    f = fitted_font(row.label, w - 20, min(20, h - 14), True)
    text(draw, (16, h // 2), row.label, f, TEAL_DARK, "lm")
    return img


def draw_subcaption(size, row, backdrop):
    w, h = size
    img = backdrop.copy()
    rounded_box(img, (2, 4, 6, h - 4), 2, GOLD)
    f = fitted_font(row.label, w - 16, min(15, h - 6), True)
    text(ImageDraw.Draw(img), (13, h // 2), row.label, f, INK, "lm")
    return img


def draw_footer(size, row, backdrop):
    """Footer lines; a line that starts with a digit and ". " gets a round number badge."""
    w, h = size
    img = backdrop.copy()
    lines = FOOTERS[row.label]
    longest = max(lines, key=lambda s: font(12).getlength(s))
    f = fitted_font(longest, w - 24, 12)
    step = min(20, (h - 6) // len(lines))
    top = (h - step * len(lines)) // 2 + step // 2
    for i, line in enumerate(lines):
        y = top + i * step
        mark, rest = line.split(" ", 1)
        if mark.rstrip(".").isdigit():
            rounded_box(img, (3, y - 7, 17, y + 7), 7, TEAL)
            text(ImageDraw.Draw(img), (10, y), mark.rstrip("."), font(10, True), WHITE, "mm")
        else:
            text(ImageDraw.Draw(img), (4, y), mark, f, TEAL, "lm")
        text(ImageDraw.Draw(img), (23, y), rest, f, MUTED, "lm")
    return img


def draw_logo(size, row, backdrop):
    w, h = size
    k = row.scale
    img = backdrop.copy() if backdrop is not None else Image.new("RGB", size, WHITE)
    side = int(h * 0.68)
    y0 = (h - side) // 2
    x0 = round(4 * k)
    logo_mark(img, (x0, y0, x0 + side, y0 + side))
    draw = ImageDraw.Draw(img)
    x = side + round(12 * k)
    name = fitted_font("Velkaro", w - x - round(2 * k), int(h * 0.42), True)
    text(draw, (x, int(h * 0.53)), "Velkaro", name, TEAL_DARK, "ls")
    tag = fitted_font(row.label, w - x - round(2 * k), max(int(h * 0.19), round(9 * k)))
    text(draw, (x + round(k), int(h * 0.62)), row.label, tag, MUTED, "lt")
    return img


def draw_copyright(size, row, backdrop):
    w, h = size
    img = backdrop.copy()
    f = fitted_font(row.label, w - 4, 11)
    text(ImageDraw.Draw(img), (w // 2, h // 2), row.label, f, MUTED, "mm")
    return img


KINDS = {
    "background": draw_background,
    "intro": draw_intro,
    "entry_background": draw_entry_background,
    "button": draw_button,
    "button_quiet": draw_button_quiet,
    "button_back": draw_button_back,
    "button_forward": draw_button_forward,
    "sex_button": draw_sex_button,
    "sex_button_selected": draw_sex_button_selected,
    "sex_panel": draw_sex_panel,
    "panel": draw_panel,
    "caption": draw_caption,
    "subcaption": draw_subcaption,
    "footer": draw_footer,
    "logo": draw_logo,
    "copyright": draw_copyright,
}


# ---------------------------------------------------------------- driver


def render(row, rows, done):
    if row.path in done:
        return done[row.path]
    left, top, w, h = pixel_rect(row.control, row.scale)
    backdrop = None
    if row.on is not None:
        assert row.scale == 1, "a paper picture lies on no other picture"
        parent = rows[row.on]
        under = render(parent, rows, done)
        pl, pt, _, _ = pixel_rect(parent.control)
        backdrop = under.crop((left - pl, top - pt, left - pl + w, top - pt + h))
    img = KINDS[row.kind]((w, h), row, backdrop)
    assert img.size == (w, h), row.path
    done[row.path] = img
    return img


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if path.lower().endswith(".gif"):
        img.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(path, "GIF")
    else:
        img.save(path, "JPEG", quality=93, subsampling=0, optimize=True)


def main():
    rows = {row.path: row for row in IMAGES}
    done = {}
    lines = ["# Pictures under bmp/: path, width and height in pixels. Written by tools/make_images.py."]
    for row in IMAGES:
        img = render(row, rows, done)
        save(img, os.path.join(ROOT, row.path))
        lines.append("%s %d %d" % (row.path, img.size[0], img.size[1]))
    with open(os.path.join(ROOT, "manifest.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    print("wrote %d images under %s" % (len(IMAGES), os.path.normpath(ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
