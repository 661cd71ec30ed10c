#pragma once
// Profile: the account record, user name, avatars, personal details and e-mail,
// referral, version check, contact, tournaments, hosted games and the location check.
namespace house {

class Router;
class WebContext;

namespace ProfileApi {
void install(Router& router, WebContext& ctx);
}

}  // namespace house
