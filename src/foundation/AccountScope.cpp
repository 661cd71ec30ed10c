/*
 * Holds the signed-in account's token and, when that account ends, clears the account's values in
 * CacheMemory before telling listeners through ended().
 */
#include "foundation/AccountScope.h"

#include "foundation/CacheMemory.h"
#include "platform/Logging.h"

namespace rummy {

namespace {
AccountScope* g_instance = nullptr;
} // namespace

AccountScope::AccountScope(QObject* parent) : QObject(parent)
{
    if (!g_instance)
        g_instance = this;
}

AccountScope::~AccountScope()
{
    // A later instance that gave way must leave the first one's pointer alone.
    if (g_instance == this)
        g_instance = nullptr;
}

AccountScope* AccountScope::instance() { return g_instance; }

void AccountScope::signIn(const QString& account)
{
    if (!m_account.isEmpty() && m_account != account) {
        qCInfo(lcFoundation) << "another account signed in: the last one's state goes";
        // Copied first because end() clears it; the number belongs to the sign-in now completing.
        const QString verified = CacheMemory::MobileNumber;
        end();
        CacheMemory::MobileNumber = verified;
    }
    m_account = account;
}

void AccountScope::end()
{
    qCInfo(lcFoundation) << "account ended: its state goes";
    // Cleared before the signal, so slots called directly already see signedIn() false.
    m_account.clear();
    CacheMemory::userModel.reset();
    CacheMemory::RunningTableId.clear();
    CacheMemory::IsGuestUser.clear();
    CacheMemory::ReferAFriend.clear();
    CacheMemory::MobileNumber.clear();
    CacheMemory::PlayerStatus.clear();
    CacheMemory::privateTableCode.clear();
    CacheMemory::privateTableHostAuthToken.clear();
    emit ended();
}

} // namespace rummy
