#pragma once
// Sign-in: register, password and e-mail sign-in, mobile sign-in and verification by OTP,
// guests, forgotten and changed passwords.
namespace house {

class Router;
class WebContext;

namespace AuthApi {
void install(Router& router, WebContext& ctx);
}

}  // namespace house
