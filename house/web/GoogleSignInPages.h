#pragma once
// The local stand-in for the Google account sign-in the client's Google road needs: an
// account chooser page and a token endpoint, in the OAuth 2.0 authorization-code shape
// with PKCE (S256). The chooser takes an e-mail and a display name and returns to the
// app's loopback address with a one-time code; the token endpoint trades the code and
// its verifier for an ID token the house signs, the one "api/email_login" checks.
//
//   GET  oauth/authorize?response_type=code&client_id=..&redirect_uri=http://127.0.0.1:P/..
//        &state=..&code_challenge=..&code_challenge_method=S256
//   POST oauth/authorize   (the chooser's form)  -> 303 to redirect_uri?code=..&state=..
//   POST oauth/token       grant_type=authorization_code&code&redirect_uri&client_id&code_verifier
namespace house {

class Router;
class WebContext;

namespace GoogleSignInPages {
// The chooser goes on both routers (the browser opens it on `chooser`, served over plain
// HTTP on loopback so no browser warns about the house's own certificate authority);
// the token endpoint, which only the app calls, stays on `api`.
void install(Router& api, Router& chooser, WebContext& ctx);
}

}  // namespace house
