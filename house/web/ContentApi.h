#pragma once
// Content: ad pictures, notifications, the three information pages, the report-a-problem
// and inquiry forms.
namespace house {

class Router;
class WebContext;

namespace ContentApi {
void install(Router& router, WebContext& ctx);
}

}  // namespace house
