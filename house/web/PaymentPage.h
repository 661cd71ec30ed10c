#pragma once
// The house's payment page, standing in for a payment provider: a page with Pay and
// Cancel for one payment, which then lands on the configured success or failure address.
// Those pages tell the app's web view to close by going to "rummy-app://close" (the message
// path "close"). The wallet is credited later, once, by the deposit validation call.
namespace house {

class Router;
class WebContext;

namespace PaymentPage {
void install(Router& router, WebContext& ctx);
}

}  // namespace house
