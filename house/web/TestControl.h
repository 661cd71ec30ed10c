#pragma once
// Test control, for tests and local play only: off unless the house starts with
// --test-control, and answering loopback callers only. POST test-control/<action>:
//   verify_kyc   unique_name, status (verified|rejected|pending; default verified)
//   block        unique_name, blocked (1|0)
//   cash_play    on (1|0)                 -> CONFIG.is_paid
//   ads          on (1|0)                 -> api/ads lists the banners, or none
//   latest_version version
//   notify       unique_name (empty: everyone), title, message
//   tournament   id, title, entry_fee (rupees or chips), cash (1|0), status, max_players
//   coin_price   price (rupees per coin)
//   wheel_period seconds                  -> the fortune wheel's free-spin period
//   id_token     email                    -> data.id_token for the e-mail sign-in
//   credit       unique_name, deposit, winnings, bonus (rupees), chips, coins
//   kick         auth_token, message      -> the realtime sessions of that token are kicked
//   expire_sign_in auth_token            -> the web sign-in ends as its expiry would; its realtime session goes on
namespace house {

class Router;
class WebContext;

namespace TestControl {
void install(Router& router, WebContext& ctx);
}

}  // namespace house
