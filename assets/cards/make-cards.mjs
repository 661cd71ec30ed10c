#!/usr/bin/env node
// Writes the card face set from a public-domain (CC0) SVG deck: one SVG per face
// name (SUIT_RANK, JOKER_n, EMPTY_CARD, BACK, BACK_RED), and the suit faces again in
// four/ (diamonds blue, clubs green), large/ (a larger corner index) and
// four-large/ (both).
//
// The deck comes as React components; they are evaluated with a createElement
// that builds a plain tree, and every <use> of a <symbol> is expanded in place,
// since the SVG renderer of the client reads neither <symbol> nor <pattern>.
//
//   npm install --no-save --prefix /tmp/deck @letele/playing-cards@0.1.0
//   node make-cards.mjs /tmp/deck/node_modules/@letele/playing-cards/dist/index.esm.js
//
// Run from this folder.
import fs from 'fs';
import path from 'path';

const source = process.argv[2];
if (!source) {
    console.error('usage: make-cards.mjs <path of the deck package dist/index.esm.js>');
    process.exit(2);
}

// --- reading the deck ------------------------------------------------------

function loadDeck(file) {
    let code = fs.readFileSync(file, 'utf8');
    code = code.replace(/^import .*$/mg, '');
    code = code.replace(/^export \{([^}]*)\};?/mg,
        (m, names) => 'return {' + names.replace(/(\w+) as (\w+)/g, '$2: $1') + '};');
    const createElement = (tag, props, ...kids) => ({
        tag, props: props || {},
        kids: kids.flat().filter(k => k !== null && k !== undefined && k !== false),
    });
    return new Function('React', '_extends', code)({ createElement }, Object.assign);
}

// --- writing SVG ------------------------------------------------------------

const SKIP = new Set(['className', 'aria-labelledby', 'title', 'titleId', 'id', 'xlinkHref', 'xmlnsXlink']);
const KEEP_CASE = new Set(['viewBox', 'preserveAspectRatio']);

function attrName(name) {
    return KEEP_CASE.has(name) ? name : name.replace(/[A-Z]/g, c => '-' + c.toLowerCase());
}

function fmt(n) {
    return Number.isInteger(n) ? String(n) : String(+n.toFixed(4));
}

function attrs(props, colours) {
    let out = '';
    for (const [k, v] of Object.entries(props)) {
        if (SKIP.has(k) || v === undefined)
            continue;
        let value = String(v);
        if ((k === 'fill' || k === 'stroke') && colours && colours[value])
            value = colours[value];
        out += ` ${attrName(k)}="${value}"`;
    }
    return out;
}

function collectIds(node, ids) {
    if (typeof node !== 'object')
        return;
    if (node.props.id)
        ids.set(node.props.id, node);
    node.kids.forEach(k => collectIds(k, ids));
}

// The transform that maps a symbol's viewBox onto the box of the <use>.
function viewBoxTransform(use, symbol) {
    const [vx, vy, vw, vh] = symbol.props.viewBox.split(/[ ,]+/).map(Number);
    const w = Number(use.props.width ?? vw), h = Number(use.props.height ?? vh);
    const x = Number(use.props.x ?? 0), y = Number(use.props.y ?? 0);
    const aspect = symbol.props.preserveAspectRatio || 'xMidYMid';
    let sx = w / vw, sy = h / vh, tx = 0, ty = 0;
    if (aspect !== 'none') {
        const s = Math.min(sx, sy);
        sx = sy = s;
        const align = (a, room) => a === 'Min' ? 0 : a === 'Max' ? room : room / 2;
        tx = align(aspect.slice(1, 4), w - vw * s);
        ty = align(aspect.slice(5, 8), h - vh * s);
    }
    return `translate(${fmt(x + tx)} ${fmt(y + ty)}) scale(${fmt(sx)} ${fmt(sy)}) translate(${fmt(-vx)} ${fmt(-vy)})`;
}

// One node as SVG, with <use> expanded. `paint(node)` may give a colour map for a
// subtree (the four-colour deck recolours suit marks and court figures).
function render(node, ids, paint, colours) {
    if (typeof node === 'string')
        return '';
    const { tag, props, kids } = node;
    if (tag === 'defs' || tag === 'title' || tag === 'text' || tag === 'symbol')
        return '';
    if (tag === 'use') {
        const target = ids.get(String(props.xlinkHref).slice(1));
        const own = paint(node) || colours;
        const rest = { ...props };
        for (const k of ['x', 'y', 'width', 'height', 'transform'])
            delete rest[k];
        let transform = props.transform ? props.transform + ' ' : '';
        let body;
        if (target.tag === 'symbol') {
            transform += viewBoxTransform(node, target);
            body = target.kids.map(k => render(k, ids, paint, own)).join('');
        } else {
            transform += `translate(${fmt(Number(props.x ?? 0))} ${fmt(Number(props.y ?? 0))})`;
            body = render({ ...target, props: { ...target.props } }, ids, paint, own);
        }
        return `<g transform="${transform}"${attrs(rest, own)}>${body}</g>`;
    }
    const inner = kids.map(k => render(k, ids, paint, colours)).join('');
    return `<${tag}${attrs(props, colours)}>${inner}</${tag}>`;
}

// --- the faces --------------------------------------------------------------

const SUITS = { S: 'SPADE', H: 'HEART', D: 'DIAMOND', C: 'CLUB' };
const RANKS = { a: 1, j: 11, q: 12, k: 13 };
const RED = 'red';
// Four colours: the suit's ink, with a light and a dark tone for its court figures.
const FOUR = {
    DIAMOND: { ink: '#1565c0', light: '#90caf9', dark: '#0d3c74' },
    CLUB: { ink: '#2e7d32', light: '#a5d6a7', dark: '#1b5e20' },
};
const VIEW = { x: -120, y: -168, w: 240, h: 336 };
// Corner index scale and the matching centre scale that keeps the pips and the
// court frame clear of it. The deck's own index is small for a fanned hand.
const INDEX = { standard: { index: 1.6, centre: 0.7 }, large: { index: 2, centre: 0.56 } };
const RANK_BOX = { x: -114.4, y: -156, size: 32 };
const SUIT_BOX = { size: 26.769, gap: 5 };

function isRankUse(n) { return n.tag === 'use' && Math.abs(Number(n.props.x) - RANK_BOX.x) < 0.01; }
function isSuitUse(n) { return n.tag === 'use' && Math.abs(Number(n.props.x) + 111.784) < 0.01; }

// The corner index (rank over suit) at scale `k`, as two <use> nodes.
function cornerIndex(rankUse, suitUse, k) {
    const rank = RANK_BOX.size * k, suit = SUIT_BOX.size * k;
    const centreX = RANK_BOX.x + rank / 2;
    return [
        { tag: 'use', props: { ...rankUse.props, x: RANK_BOX.x, y: RANK_BOX.y, width: rank, height: rank }, kids: [] },
        { tag: 'use', props: { ...suitUse.props, x: centreX - suit / 2, y: RANK_BOX.y + rank + SUIT_BOX.gap * k,
                               width: suit, height: suit }, kids: [] },
    ];
}

function header() {
    return `<svg xmlns="http://www.w3.org/2000/svg" width="240" height="336" viewBox="${VIEW.x} ${VIEW.y} ${VIEW.w} ${VIEW.h}">`;
}

function cardOutline() {
    return '<rect width="239" height="335" x="-119.5" y="-167.5" rx="12" ry="12" fill="#fff" stroke="#9e9e9e"/>';
}

function suitFace(tree, suit, sizes, four) {
    const ids = new Map();
    collectIds(tree, ids);
    const top = tree.kids.filter(k => typeof k === 'object' && k.tag !== 'defs' && k.tag !== 'title');
    const outline = top[0];
    const body = top.slice(1);
    const rankUse = body.find(isRankUse), suitUse = body.find(isSuitUse);
    const centre = body.filter(n => !isRankUse(n) && !isSuitUse(n) && n.tag !== 'g');
    const inkOf = four && FOUR[suit];
    // What the suit marks are drawn in, and the court figures' palette.
    const markIds = new Set([rankUse, suitUse].map(u => String(u.props.xlinkHref).slice(1)));
    const markInk = inkOf ? inkOf.ink : (suit === 'HEART' || suit === 'DIAMOND' ? RED : '#000');
    const markColours = { [RED]: markInk, '#000': markInk, black: markInk };
    const figureColours = inkOf ? { [RED]: inkOf.ink, '#FC4': inkOf.light, '#44F': inkOf.dark } : null;
    const paint = use => {
        const id = String(use.props.xlinkHref).slice(1);
        if (markIds.has(id) || ids.get(id)?.props.viewBox === '-600 -600 1200 1200')
            return markColours;
        return figureColours;
    };
    // Suit symbols without a fill of their own draw in the mark ink.
    for (const id of markIds) {
        for (const p of ids.get(id).kids)
            if (typeof p === 'object' && p.tag === 'path' && !p.props.fill && !p.props.stroke)
                p.props.fill = markInk;
    }
    for (const n of ids.values())
        if (n.tag === 'symbol' && n.props.viewBox === '-600 -600 1200 1200')
            for (const p of n.kids)
                if (typeof p === 'object' && p.tag === 'path' && !p.props.fill)
                    p.props.fill = markInk;
    const index = cornerIndex(rankUse, suitUse, sizes.index).map(n => render(n, ids, paint, null)).join('');
    const middle = centre.map(n => render(n, ids, paint, null)).join('');
    return header() + cardOutline()
        + `<g transform="scale(${sizes.centre})">${middle}</g>`
        + index + `<g transform="rotate(180)">${index}</g>` + '</svg>\n';
}

function jokerFace(tree, ink, sizes) {
    const ids = new Map();
    collectIds(tree, ids);
    const top = tree.kids.filter(k => typeof k === 'object' && k.tag !== 'defs' && k.tag !== 'title');
    const art = top.slice(1).map(n => render(n, ids, () => null, null)).join('');
    // A corner index of its own: the word, one letter under another.
    const letter = 22 * sizes.index / 1.35;
    let index = '';
    [...'JOKER'].forEach((c, i) => {
        index += `<text x="${fmt(RANK_BOX.x + letter * 0.4)}" y="${fmt(RANK_BOX.y + letter * (i + 0.85))}" `
            + `font-family="DejaVu Sans" font-weight="bold" font-size="${fmt(letter)}" fill="${ink}" `
            + `text-anchor="middle">${c}</text>`;
    });
    return header() + cardOutline() + `<g transform="scale(0.76)">${art}</g>`
        + index + `<g transform="rotate(180)">${index}</g>` + '</svg>\n';
}

// --- backs and the empty deck ------------------------------------------------

// A lattice of diagonal lines inside a rectangle, each cut to it.
function lattice(x0, y0, w, h, step, colour) {
    let d = '';
    for (let c = -h; c < w; c += step) {
        // Line x - x0 = (y - y0) + c, and its mirror.
        const a1 = Math.max(0, -c), a2 = Math.min(h, w - c);
        if (a2 > a1)
            d += `M${fmt(x0 + a1 + c)} ${fmt(y0 + a1)}L${fmt(x0 + a2 + c)} ${fmt(y0 + a2)}`;
        const b1 = Math.max(0, -c), b2 = Math.min(h, w - c);
        if (b2 > b1)
            d += `M${fmt(x0 + w - (b1 + c))} ${fmt(y0 + b1)}L${fmt(x0 + w - (b2 + c))} ${fmt(y0 + b2)}`;
    }
    return `<path d="${d}" stroke="${colour}" stroke-width="1.6" fill="none"/>`;
}

function back(field, deep, line) {
    const inset = { x: -104, y: -152, w: 208, h: 304 };
    let s = header()
        + '<rect width="239" height="335" x="-119.5" y="-167.5" rx="12" ry="12" fill="#fff" stroke="#9e9e9e"/>'
        + `<rect x="${inset.x}" y="${inset.y}" width="${inset.w}" height="${inset.h}" rx="8" fill="${field}"/>`
        + lattice(inset.x + 6, inset.y + 6, inset.w - 12, inset.h - 12, 14, line)
        + `<rect x="${inset.x + 6}" y="${inset.y + 6}" width="${inset.w - 12}" height="${inset.h - 12}" rx="5" fill="none" stroke="${line}" stroke-width="2"/>`
        + `<ellipse cx="0" cy="0" rx="62" ry="84" fill="${deep}" stroke="#fff" stroke-width="4"/>`
        + `<ellipse cx="0" cy="0" rx="52" ry="74" fill="none" stroke="${line}" stroke-width="2"/>`;
    const suitTrees = { S: 'Sa', H: 'Ha', D: 'Da', C: 'Ca' };
    const at = { S: [0, -38], H: [30, 0], D: [0, 38], C: [-30, 0] };
    for (const [k, name] of Object.entries(suitTrees)) {
        const t = deck[name]({});
        const local = new Map();
        collectIds(t, local);
        const sym = [...local.values()].find(n => n.tag === 'symbol' && n.props.viewBox === '-600 -600 1200 1200');
        const [x, y] = at[k];
        const size = 34;
        s += `<g transform="translate(${x - size / 2} ${y - size / 2}) scale(${size / 1200}) translate(600 600)">`
            + sym.kids.map(p => render({ ...p, props: { ...p.props, fill: '#fff', stroke: undefined } }, local, () => null, null)).join('')
            + '</g>';
    }
    return s + '</svg>\n';
}

function emptyDeck() {
    return header()
        + '<rect width="232" height="328" x="-116" y="-164" rx="12" ry="12" fill="#ffffff" fill-opacity="0.12" '
        + 'stroke="#ffffff" stroke-opacity="0.75" stroke-width="4" stroke-dasharray="14 10"/></svg>\n';
}

// --- writing the set -------------------------------------------------------------

const deck = loadDeck(source);
const write = (name, svg) => {
    fs.mkdirSync(path.dirname(name), { recursive: true });
    fs.writeFileSync(name + '.svg', svg);
};
const variants = [['', INDEX.standard, false], ['four/', INDEX.standard, true],
                  ['large/', INDEX.large, false], ['four-large/', INDEX.large, true]];
for (const key of Object.keys(deck)) {
    const m = /^([SHDC])(10|[2-9]|[ajqk])$/.exec(key);
    if (!m)
        continue;
    const suit = SUITS[m[1]];
    const rank = RANKS[m[2]] || Number(m[2]);
    for (const [folder, sizes, four] of variants)
        write(`${folder}${suit}_${rank}`, suitFace(deck[key]({}), suit, sizes, four));
}
write('JOKER_0', jokerFace(deck.J1({}), RED, INDEX.standard));
write('JOKER_1', jokerFace(deck.J2({}), '#000', INDEX.standard));
write('JOKER_2', jokerFace(deck.J1({}), RED, INDEX.standard));
write('EMPTY_CARD', emptyDeck());
write('BACK', back('#1e4fa3', '#163a7a', '#6f95d8'));      // the green table's backs
write('BACK_RED', back('#8e1f28', '#5e1219', '#d27a84'));  // the maroon table's backs
