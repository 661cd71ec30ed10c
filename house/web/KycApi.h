#pragma once
// KYC (Aadhaar, PAN and three JPEG pictures), bank proof upload, bank details.
// Pictures are stored under DIR/uploads with generated names, never the sent ones.
namespace house {

class Router;
class WebContext;

namespace KycApi {
void install(Router& router, WebContext& ctx);
}

}  // namespace house
