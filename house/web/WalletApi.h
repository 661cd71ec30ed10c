#pragma once
// Wallet: deposits and coin purchases through the payment page, their settlement,
// withdrawals, and the deposit, withdrawal, bonus and game history lists.
namespace house {

class Router;
class WebContext;

namespace WalletApi {
void install(Router& router, WebContext& ctx);
}

}  // namespace house
