#!/usr/bin/env python3
"""Writes the card face set: one SVG per face name (SUIT_RANK, JOKER_n, EMPTY_CARD, BACK, BACK_RED).
Ranks 1..13 read A, 2..10, J, Q, K. The suit faces come again in three folders for the
table's deck options: four/ (four colours: diamonds blue, clubs green), large/ (a larger
corner index) and four-large/ (both). Run from this folder: ./make-cards.py"""
import os

W, H = 200, 280
RED, BLACK = '#c62828', '#1b1b1b'
SUITS = {'SPADE': BLACK, 'HEART': RED, 'DIAMOND': RED, 'CLUB': BLACK}
FOUR_COLOURS = {'SPADE': BLACK, 'HEART': RED, 'DIAMOND': '#1565c0', 'CLUB': '#2e7d32'}
RANKS = {1: 'A', 11: 'J', 12: 'Q', 13: 'K'}

PIPS = {
    'HEART': '<path d="M0 0.42 C-0.62 -0.02 -0.55 -0.5 -0.26 -0.5 C-0.1 -0.5 0 -0.38 0 -0.28 '
             'C0 -0.38 0.1 -0.5 0.26 -0.5 C0.55 -0.5 0.62 -0.02 0 0.42 Z"/>',
    'DIAMOND': '<path d="M0 -0.52 L0.4 0 L0 0.52 L-0.4 0 Z"/>',
    'SPADE': '<path d="M0 -0.52 C-0.6 -0.05 -0.55 0.3 -0.24 0.3 C-0.12 0.3 -0.04 0.23 0 0.14 '
             'C-0.02 0.3 -0.08 0.42 -0.2 0.5 L0.2 0.5 C0.08 0.42 0.02 0.3 0 0.14 '
             'C0.04 0.23 0.12 0.3 0.24 0.3 C0.55 0.3 0.6 -0.05 0 -0.52 Z"/>',
    'CLUB': '<circle cx="0" cy="-0.26" r="0.22"/><circle cx="-0.25" cy="0.08" r="0.22"/>'
            '<circle cx="0.25" cy="0.08" r="0.22"/>'
            '<path d="M-0.05 0.02 L0.05 0.02 L0.16 0.5 L-0.16 0.5 Z"/>',
}
STAR = '<path d="M0 -0.5 L0.12 -0.15 L0.48 -0.15 L0.19 0.07 L0.3 0.42 L0 0.2 L-0.3 0.42 L-0.19 0.07 L-0.48 -0.15 L-0.12 -0.15 Z"/>'


def frame(body, fill='#fffdf7', stroke='#8d8d8d'):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<rect x="2" y="2" width="{W - 4}" height="{H - 4}" rx="16" fill="{fill}" stroke="{stroke}" stroke-width="3"/>'
            f'{body}</svg>\n')


def pip(suit, x, y, size, colour):
    return f'<g fill="{colour}" transform="translate({x} {y}) scale({size})">{PIPS[suit]}</g>'


def text(x, y, size, colour, value, rotate=False):
    t = f' transform="rotate(180 {x} {y})"' if rotate else ''
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-weight="bold" font-size="{size}" '
            f'fill="{colour}" text-anchor="middle" dominant-baseline="central"{t}>{value}</text>')


def face(suit, rank, colours=SUITS, large=False):
    colour = colours[suit]
    label = RANKS.get(rank, str(rank))
    # Big corner index: what shows when the hand overlaps the cards; larger still on request.
    size = (80 if len(label) == 1 else 64) if large else (58 if len(label) == 1 else 50)
    ix, iy, py, ps = (40, 56, 118, 46) if large else (36, 40, 92, 40)
    body = text(ix, iy, size, colour, label) + pip(suit, ix, py, ps, colour)
    body += text(W - ix, H - iy, size, colour, label, True)
    body += f'<g transform="rotate(180 {W - ix} {H - py})">' + pip(suit, W - ix, H - py, ps, colour) + '</g>'
    if large:
        body += pip(suit, W / 2 + 18, H / 2 + 18, 70, colour)
    elif rank in (11, 12, 13):
        body += (f'<rect x="62" y="70" width="{W - 124}" height="{H - 140}" rx="10" fill="none" '
                 f'stroke="{colour}" stroke-width="4"/>')
        body += text(W / 2, H / 2 - 22, 84, colour, label) + pip(suit, W / 2, H / 2 + 52, 46, colour)
    else:
        body += pip(suit, W / 2, H / 2 + 8, 104 if rank == 1 else 92, colour)
    return frame(body)


def joker(rank):
    body = text(36, 40, 46, '#6a1b9a', 'J') + text(W - 36, H - 40, 46, '#6a1b9a', 'J', True)
    body += f'<g fill="#6a1b9a" transform="translate({W / 2} {H / 2 - 10}) scale(120)">{STAR}</g>'
    body += text(W / 2, H - 62, 34, '#6a1b9a', 'JOKER')
    return frame(body)


def back(colour='#1e4fa3'):
    stripes = ''.join(f'<line x1="{x}" y1="0" x2="{x - 160}" y2="{H}" stroke="#ffffff" stroke-opacity="0.18" '
                      f'stroke-width="8"/>' for x in range(0, W + 200, 24))
    body = (f'<clipPath id="c"><rect x="14" y="14" width="{W - 28}" height="{H - 28}" rx="10"/></clipPath>'
            f'<rect x="14" y="14" width="{W - 28}" height="{H - 28}" rx="10" fill="{colour}"/>'
            f'<g clip-path="url(#c)">{stripes}</g>'
            f'<rect x="14" y="14" width="{W - 28}" height="{H - 28}" rx="10" fill="none" stroke="#f5d76e" stroke-width="5"/>'
            f'<circle cx="{W / 2}" cy="{H / 2}" r="34" fill="#f5d76e"/>'
            + text(W / 2, H / 2, 40, colour, 'R'))
    return frame(body, fill='#ffffff')


def empty():
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="16" fill="#000000" fill-opacity="0.18" '
            f'stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" stroke-dasharray="14 10"/></svg>\n')


def write(name, svg):
    with open(f'{name}.svg', 'w') as f:
        f.write(svg)


for folder, colours, large in (('', SUITS, False), ('four/', FOUR_COLOURS, False),
                               ('large/', SUITS, True), ('four-large/', FOUR_COLOURS, True)):
    if folder:
        os.makedirs(folder, exist_ok=True)
    for suit in SUITS:
        for rank in range(1, 14):
            write(f'{folder}{suit}_{rank}', face(suit, rank, colours, large))
for rank in range(0, 3):
    write(f'JOKER_{rank}', joker(rank))
write('EMPTY_CARD', empty())
write('BACK', back())
write('BACK_RED', back('#8e1f28'))  # the royal table's backs
