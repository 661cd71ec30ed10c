/*
 * Keeps the last stated money figures and formats them for display. A reply enters through take(),
 * which replaces the whole wallet and then signals; clear() returns the model to the unknown
 * state, in which the texts are empty. refresh() changes nothing itself: it asks through fetch,
 * and new figures arrive later through take(). The shared instance is the first model constructed
 * with asInstance set, and it deregisters itself when destroyed.
 */
#include "session/WalletModel.h"

#include "foundation/Formatter.h"

namespace rummy {

namespace {
WalletModel* g_instance = nullptr;
}

WalletModel::WalletModel(QObject* parent, bool asInstance)
    : QObject(parent)
{
    if (asInstance && !g_instance)
        g_instance = this;
}

WalletModel::~WalletModel()
{
    if (g_instance == this)
        g_instance = nullptr;
}

WalletModel* WalletModel::instance() { return g_instance; }

WalletModel* WalletModel::forScreen(QObject* screen)
{
    // The fallback model is a child of the screen and is deleted with it; passing false keeps it
    // from becoming the shared instance.
    return g_instance ? g_instance : new WalletModel(screen, false);
}

QString WalletModel::cashText() const { return m_known ? Formatter::cash(m_wallet.cash) : QString(); }
QString WalletModel::withdrawableText() const { return m_known ? Formatter::cash(m_wallet.cash_withdrawal) : QString(); }
QString WalletModel::inPlayCashText() const { return m_known ? Formatter::cash(m_wallet.in_play_cash) : QString(); }
QString WalletModel::bonusText() const { return m_known ? Formatter::cash(m_wallet.total_bonus) : QString(); }
QString WalletModel::chipsText() const { return m_known ? Formatter::chips(m_wallet.chips) : QString(); }
QString WalletModel::coinsText() const { return m_known ? Formatter::count(m_wallet.coins) : QString(); }

void WalletModel::take(const Wallet& wallet, std::optional<int> nextFreeSpinSeconds)
{
    ++m_replies;
    m_nextFreeSpin = nextFreeSpinSeconds;
    // The first reply counts as a change even when its figures equal the empty wallet, because the
    // texts go from empty to formatted amounts.
    const bool different = !m_known || !(wallet == m_wallet);
    m_wallet = wallet;
    m_known = true;
    if (different)
        emit changed();
    emit refreshed();
}

void WalletModel::clear()
{
    // Reset ahead of the early return, so the spin time goes even when no wallet is known.
    m_nextFreeSpin.reset();
    if (!m_known)
        return;
    m_known = false;
    m_wallet = Wallet{};
    emit changed();
}

bool WalletModel::refresh() { return fetch && fetch(); }

} // namespace rummy
