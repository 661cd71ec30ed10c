#pragma once
// The one owner of what belongs to the signed-in account. Every part that keeps
// something of an account (the sign-in held for a verification and its token, the
// mobile number, the chosen avatar, the lobby's last-game line, play time, the
// wallet screens' records) joins it by emptying itself on `ended`. The scope
// ends on logout, on a kick, and when a sign-in brings another account than the
// last one; the process-wide account values in CacheMemory go with it.
#include <QObject>
#include <QString>

namespace rummy {

class AccountScope : public QObject
{
    Q_OBJECT

public:
    // The first made is instance(); a later one gives way.
    explicit AccountScope(QObject* parent = nullptr);
    ~AccountScope() override;
    static AccountScope* instance();

    bool signedIn() const { return !m_account.isEmpty(); }
    // A sign-in completed with `account` (its auth token, held in memory only to
    // compare): another account than the last ends the last first, keeping the
    // mobile number the finished road verified.
    void signIn(const QString& account);
    // Logout, a kick: every part empties.
    void end();

signals:
    void ended();

private:
    QString m_account;
};

} // namespace rummy
