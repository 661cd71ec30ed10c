#!/usr/bin/env python3
"""Writes the house's three lobby banners, ad1.png .. ad3.png, 688 x 172: twice the
lobby's banner slot (344 x 86 on the 1280 x 720 layout), so a 2400 x 1080 phone draws
them sharp. Each is drawn here as SVG (text in DejaVu Sans, shapes as paths) and turned
into a PNG by rsvg-convert (Debian's librsvg2-bin). Run from this folder."""
import math
import os
import subprocess

W, H = 688, 172
FONT = 'DejaVu Sans'


def card(x, y, angle, rank, suit_path, colour, scale=1.0):
    w, h = 64 * scale, 90 * scale
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="{7 * scale}" fill="#fff" stroke="#5d4037" stroke-width="1.5"/>'
            f'<text x="{-w / 2 + 8 * scale}" y="{-h / 2 + 22 * scale}" font-family="{FONT}" font-weight="bold" '
            f'font-size="{20 * scale}" fill="{colour}">{rank}</text>'
            f'<g transform="translate(0 {6 * scale}) scale({1.3 * scale})" fill="{colour}">{suit_path}</g></g>')


HEART = '<path d="M0 12 C-16 0 -14 -12 -7 -12 C-3 -12 0 -9 0 -6 C0 -9 3 -12 7 -12 C14 -12 16 0 0 12 Z"/>'
SPADE = ('<path d="M0 -13 C-15 -1 -14 8 -6 8 C-3 8 -1 6 0 4 C-1 8 -2 11 -5 13 L5 13 C2 11 1 8 0 4 '
         'C1 6 3 8 6 8 C14 8 15 -1 0 -13 Z"/>')
DIAMOND = '<path d="M0 -13 L10 0 L0 13 L-10 0 Z"/>'


def coin(x, y, r, label='₹'):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#f9a825" stroke="#8d6e00" stroke-width="2"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.78}" fill="none" stroke="#fff59d" stroke-width="2"/>'
            f'<text x="{x}" y="{y + r * 0.36}" text-anchor="middle" font-family="{FONT}" font-weight="bold" '
            f'font-size="{r * 1.0}" fill="#6d4c00">{label}</text>')


def trophy(x, y):
    return (f'<g transform="translate({x} {y})">'
            '<path d="M-34 -50 H34 V-22 C34 2 18 16 0 18 C-18 16 -34 2 -34 -22 Z" fill="#ffca28" stroke="#8d6e00" stroke-width="3"/>'
            '<path d="M-34 -42 C-60 -42 -58 -6 -30 -6" fill="none" stroke="#ffca28" stroke-width="8"/>'
            '<path d="M34 -42 C60 -42 58 -6 30 -6" fill="none" stroke="#ffca28" stroke-width="8"/>'
            '<rect x="-8" y="16" width="16" height="18" fill="#ffb300"/>'
            '<rect x="-28" y="34" width="56" height="14" rx="3" fill="#6d4c41"/>'
            '<path d="M0 -40 L6 -28 L19 -27 L9 -18 L12 -5 L0 -12 L-12 -5 L-9 -18 L-19 -27 L-6 -28 Z" fill="#fff8e1"/>'
            '</g>')


def rays(cx, cy, colour, count=14):
    out = ''
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count
        r = 420
        out += (f'<path d="M{cx} {cy} L{cx + r * math.cos(a0):.1f} {cy + r * math.sin(a0):.1f} '
                f'L{cx + r * math.cos(a1):.1f} {cy + r * math.sin(a1):.1f} Z" fill="{colour}"/>')
    return out


def banner(top, bottom, ray, art, title, line, button):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#g)"/>'
            f'{rays(560, 86, ray)}{art}'
            f'<text x="30" y="58" font-family="{FONT}" font-weight="bold" font-size="32" fill="#fff">{title}</text>'
            f'<text x="30" y="94" font-family="{FONT}" font-size="22" fill="#fff3c4">{line}</text>'
            f'<rect x="30" y="112" width="{len(button) * 14 + 40}" height="42" rx="21" fill="#ffca28"/>'
            f'<text x="{30 + (len(button) * 14 + 40) / 2}" y="140" text-anchor="middle" font-family="{FONT}" '
            f'font-weight="bold" font-size="21" fill="#3e2723">{button}</text>'
            '</svg>\n')


BANNERS = [
    banner('#0d47a1', '#1e88e5', '#ffffff14', trophy(570, 88) + coin(500, 130, 18) + coin(640, 128, 15),
           'Daily Freeroll at 8 PM', 'Free entry, ₹1,000 prize pool', 'Register free'),
    banner('#8e1f28', '#e53935', '#ffffff12',
           coin(530, 112, 34) + coin(590, 66, 28) + coin(640, 122, 30) + coin(498, 52, 18),
           'Double your first add', 'Add ₹500, get ₹500 bonus', 'Add cash'),
    banner('#1b5e20', '#43a047', '#ffffff12',
           card(540, 92, -16, 'A', SPADE, '#212121') + card(588, 84, 0, 'K', HEART, '#c62828')
           + card(636, 92, 16, 'Q', DIAMOND, '#c62828'),
           'Refer a friend: ₹100', 'Your friend gets ₹50 on joining', 'Invite now'),
]

for i, svg in enumerate(BANNERS, 1):
    path = f'/tmp/ad{i}.svg'
    with open(path, 'w') as f:
        f.write(svg)
    subprocess.run(['rsvg-convert', '-w', str(W), '-h', str(H), path, '-o', f'ad{i}.png'], check=True)
    os.remove(path)
