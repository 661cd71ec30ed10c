#!/usr/bin/env node
// Writes the house's default avatars: avatar1.png .. avatar16.png, 280 × 280 (twice
// the largest size the client draws one, the profile's picture; round, with clear
// corners, to sit in the seats' round frames), and avatars.json
// with each one's gender for api/avatars. The faces are drawn by the "personas"
// style of the DiceBear avatar library (design CC BY 4.0 by Draftbit, code MIT), each
// from a fixed choice of its parts, so the set is the same on every run.
//
//   npm install --no-save --prefix /tmp/avatars @dicebear/core@9 @dicebear/personas@9
//   NODE_PATH=/tmp/avatars/node_modules node make-avatars.mjs      (from this folder)
//
// rsvg-convert (Debian's librsvg2-bin) turns each SVG into the PNG the house serves.
import { createRequire } from 'module';
import { execFileSync } from 'child_process';
import fs from 'fs';

const require = createRequire(import.meta.url);
const { createAvatar } = require('@dicebear/core');
const personas = require('@dicebear/personas');

const SIZE = 280;
// Background tones that sit well on the green table and the cream panels.
const BG = ['ffd59a', 'b3e5fc', 'c8e6c9', 'f8bbd0', 'd1c4e9', 'ffe0b2', 'b2dfdb', 'fff59d'];
// gender, hair, hairColor, skin, eyes, mouth, clothing colour, body, facial hair
const PEOPLE = [
    ['Male', 'shortCombover', '362c47', 'd78774', 'open', 'smile', '456dff', 'squared', ''],
    ['Female', 'long', '362c47', 'e5a07e', 'happy', 'bigSmile', 'e24553', 'rounded', ''],
    ['Male', 'fade', '6c4545', 'b16a5b', 'glasses', 'smirk', '6dbb58', 'checkered', 'shadow'],
    ['Female', 'bobBangs', '362c47', 'd78774', 'open', 'smile', '7555ca', 'small', ''],
    ['Male', 'buzzcut', '362c47', '92594b', 'happy', 'bigSmile', 'f3b63a', 'rounded', 'beardMustache'],
    ['Female', 'curlyBun', '6c4545', 'b16a5b', 'wink', 'smile', '54d7c7', 'rounded', ''],
    ['Male', 'cap', '362c47', 'e5a07e', 'sunglasses', 'smile', 'e24553', 'squared', ''],
    ['Female', 'straightBun', '362c47', '92594b', 'glasses', 'smirk', 'f55d81', 'small', ''],
    ['Male', 'curly', '362c47', 'd78774', 'open', 'bigSmile', '7555ca', 'checkered', 'goatee'],
    ['Female', 'extraLong', '6c4545', 'e7a391', 'happy', 'lips', '6dbb58', 'rounded', ''],
    ['Male', 'balding', 'dee1f5', 'b16a5b', 'glasses', 'smile', '54d7c7', 'squared', 'walrus'],
    ['Female', 'pigtails', '362c47', 'e5a07e', 'open', 'bigSmile', 'f3b63a', 'small', ''],
    ['Male', 'mohawk', 'e15c66', 'e7a391', 'wink', 'smirk', '456dff', 'rounded', ''],
    ['Female', 'bobCut', 'f27d65', 'd78774', 'sunglasses', 'smile', '7555ca', 'rounded', ''],
    ['Male', 'beanie', '362c47', '623d36', 'happy', 'smile', 'f55d81', 'squared', 'soulPatch'],
    ['Female', 'curly', '362c47', '623d36', 'open', 'bigSmile', '456dff', 'checkered', ''],
];

const list = [];
PEOPLE.forEach(([gender, hair, hairColor, skin, eyes, mouth, clothing, body, beard], i) => {
    const svg = createAvatar(personas, {
        seed: `avatar${i + 1}`, size: SIZE, radius: 50, backgroundColor: [BG[i % BG.length]],
        hair: [hair], hairColor: [hairColor], skinColor: [skin], eyes: [eyes], mouth: [mouth],
        clothingColor: [clothing], body: [body], nose: ['smallRound'],
        facialHair: beard ? [beard] : [], facialHairProbability: beard ? 100 : 0,
    }).toString();
    const name = `avatar${i + 1}`;
    fs.writeFileSync(`/tmp/${name}.svg`, svg);
    execFileSync('rsvg-convert', ['-w', String(SIZE), '-h', String(SIZE), `/tmp/${name}.svg`, '-o', `${name}.png`]);
    fs.unlinkSync(`/tmp/${name}.svg`);
    list.push({ id: i + 1, gender, path: `avatars/${name}.png` });
});
fs.writeFileSync('avatars.json', JSON.stringify(list, null, 1) + '\n');
