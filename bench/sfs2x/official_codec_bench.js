// Times the official client API's codec on the 6-player table event: encode the
// extension response envelope to bytes and decode it back. Prints JSON with the
// median of the batches in microseconds per encode+decode.
"use strict";
const fs = require("fs");
globalThis.WebSocket = require("ws").WebSocket;
const { SFSObject } = require("sfs2x-api");

const packet = fs.readFileSync(process.argv[2], "utf8");
function build() {
  const inner = new SFSObject();
  inner.putText("packet", packet);
  const p = new SFSObject();
  p.putUtfString("c", "GAME_PLAY_EVENT");
  p.putSFSObject("p", inner);
  const env = new SFSObject();
  env.putByte("c", 1);
  env.putShort("a", 13);
  env.putSFSObject("p", p);
  return env;
}
const obj = build();
let sink = 0;
function once() {
  const bytes = obj.toBinary();
  const back = SFSObject.newFromBinaryData(bytes);
  sink += back.getSFSObject("p").getSFSObject("p").getText("packet").length;
}
for (let i = 0; i < 20; i++) once();  // warm up
const batches = [];
for (let b = 0; b < 15; b++) {
  const n = 10;
  const t0 = process.hrtime.bigint();
  for (let i = 0; i < n; i++) once();
  batches.push(Number(process.hrtime.bigint() - t0) / 1000 / n);
}
batches.sort((a, b) => a - b);
process.stdout.write(JSON.stringify({ medianUs: batches[7], bytes: obj.toBinary().length, sink }));
