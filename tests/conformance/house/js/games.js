// Drives the house realtime endpoint with the official JavaScript client over WebSocket:
// connect, log in to GameZone with an auth token, send GAMES, print what came back.
// Usage: node games.js <port> <authToken> <zonePassword>
globalThis.WebSocket = require("ws").WebSocket;
const SFS2X = require("sfs2x-api");

const [port, token, password] = process.argv.slice(2);
const out = { exception: null, connected: false, login: null, loginError: null, games: null, packetType: null };
const finish = (code) => {
  process.stdout.write(JSON.stringify(out) + "\n");
  process.exit(code);
};
setTimeout(() => finish(3), 15000);
process.on("uncaughtException", (e) => {
  out.exception = String(e && e.stack ? e.stack : e).slice(0, 600);
  finish(4);
});

// The packet is the short string type, or the long text type above 32,767 bytes.
const packetOf = (obj) => {
  try {
    return { type: "UTF_STRING", text: obj.getUtfString("packet") };
  } catch (e) {
    return { type: "TEXT", text: obj.getText("packet") };
  }
};

const sfs = new SFS2X.SmartFox({ host: "127.0.0.1", port: Number(port), zone: "GameZone", useSSL: false });
sfs.addEventListener(SFS2X.SFSEvent.CONNECTION, (e) => {
  out.connected = e.success;
  if (!e.success) finish(2);
  sfs.send(new SFS2X.LoginRequest(token, password, null, "GameZone"));
});
sfs.addEventListener(SFS2X.SFSEvent.LOGIN_ERROR, (e) => {
  out.loginError = { code: e.errorCode, message: e.errorMessage };
  finish(1);
});
sfs.addEventListener(SFS2X.SFSEvent.LOGIN, (e) => {
  out.login = { user: e.user ? e.user.name : null, packet: e.data ? JSON.parse(packetOf(e.data).text) : null };
  const params = new SFS2X.SFSObject();
  params.putUtfString("auth_token", token);
  sfs.send(new SFS2X.ExtensionRequest("GAMES", params));
});
sfs.addEventListener(SFS2X.SFSEvent.EXTENSION_RESPONSE, (e) => {
  if (e.cmd !== "GAMES") return;
  const packet = packetOf(e.params);
  out.packetType = packet.type;
  out.games = JSON.parse(packet.text);
  finish(0);
});
sfs.connect();
