#pragma once
// The web site beside the API: the how-to-play page, the app package placeholder, the
// avatar and ad pictures, uploaded pictures, and the realtime key endpoint
// POST BlueBox/CryptoManager.
namespace house {

class Router;
class WebContext;

namespace SitePages {
void install(Router& router, WebContext& ctx);
}

}  // namespace house
