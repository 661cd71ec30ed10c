// Encodes and decodes the cases of a JSON file with the official client API.
// Input: [{name, typed, hex}] (typed-value form of the golden vectors; hex = our bytes).
// Output on stdout: {version, results: [{name, officialHex, decoded, error}]}.
"use strict";
const fs = require("fs");
const path = require("path");
globalThis.WebSocket = require("ws").WebSocket;
const api = require("sfs2x-api");
const { SFSObject, SFSArray, SFSDataType } = api;

const TYPES = ["NULL", "BOOL", "BYTE", "SHORT", "INT", "LONG", "FLOAT", "DOUBLE", "UTF_STRING",
  "BOOL_ARRAY", "BYTE_ARRAY", "SHORT_ARRAY", "INT_ARRAY", "LONG_ARRAY", "FLOAT_ARRAY",
  "DOUBLE_ARRAY", "UTF_STRING_ARRAY", "SFS_ARRAY", "SFS_OBJECT", "CLASS", "TEXT"];

function num(v) { return v === "-0" ? -0 : Number(v); }

function toOfficial(typed) {
  const v = typed.value;
  switch (typed.type) {
    case "SFS_OBJECT": {
      const o = new SFSObject();
      for (const [k, t] of v) o.put(k, toOfficial(t), SFSDataType[t.type]);
      return o;
    }
    case "SFS_ARRAY": {
      const a = new SFSArray();
      for (const t of v) a.add(toOfficial(t), SFSDataType[t.type]);
      return a;
    }
    case "LONG": return Number(v);
    case "FLOAT": case "DOUBLE": return num(v);
    case "LONG_ARRAY": return v.map(Number);
    case "FLOAT_ARRAY": case "DOUBLE_ARRAY": return v.map(num);
    case "BYTE_ARRAY": return Uint8Array.from(Buffer.from(v, "hex"));
    default: return v;
  }
}

function jsonNumber(x) { return Object.is(x, -0) ? "-0" : x; }

// The official objects do not expose a value's type; ask for each type in turn.
function typeOf(get) {
  for (let t = 0; t < TYPES.length; t++) {
    try { get(t); return t; } catch (e) { /* not this type */ }
  }
  throw new Error("no type accepted");
}

function fromOfficial(type, value) {
  const name = TYPES[type];
  switch (name) {
    case "NULL": return { type: name, value: null };
    case "SFS_OBJECT": {
      const pairs = [];
      for (const k of value.getKeysArray()) {
        const t = typeOf((id) => value.get(k, id));
        pairs.push([k, fromOfficial(t, value.get(k, t))]);
      }
      return { type: name, value: pairs };
    }
    case "SFS_ARRAY": {
      const items = [];
      for (let i = 0; i < value.size(); i++) {
        const t = typeOf((id) => value.get(i, id));
        items.push(fromOfficial(t, value.get(i, t)));
      }
      return { type: name, value: items };
    }
    case "LONG": return { type: name, value: String(value) };
    case "FLOAT": case "DOUBLE": return { type: name, value: jsonNumber(value) };
    case "LONG_ARRAY": return { type: name, value: Array.from(value, String) };
    case "FLOAT_ARRAY": case "DOUBLE_ARRAY": return { type: name, value: Array.from(value, jsonNumber) };
    case "BYTE_ARRAY": return { type: name, value: Buffer.from(value).toString("hex") };
    case "BOOL_ARRAY": case "SHORT_ARRAY": case "INT_ARRAY": case "UTF_STRING_ARRAY":
      return { type: name, value: Array.from(value) };
    default: return { type: name, value };
  }
}

const cases = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
const results = cases.map((c) => {
  const r = { name: c.name };
  try {
    r.officialHex = Buffer.from(toOfficial(c.typed).toBinary()).toString("hex");
  } catch (e) { r.error = "encode: " + e.message; }
  try {
    const bytes = Uint8Array.from(Buffer.from(c.hex, "hex"));
    const top = c.typed.type === "SFS_ARRAY" ? SFSArray.newFromBinaryData(bytes) : SFSObject.newFromBinaryData(bytes);
    r.decoded = fromOfficial(SFSDataType[c.typed.type], top);
  } catch (e) { r.error = (r.error ? r.error + "; " : "") + "decode: " + (e && e.message ? e.message : String(e)); }
  return r;
});
const pkg = require(path.join(path.dirname(require.resolve("sfs2x-api")), "package.json"));
process.stdout.write(JSON.stringify({ version: pkg.version, results }));
