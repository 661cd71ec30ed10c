#pragma once
// The sessions opened by a temporary password: each may set a new password without the
// old one, once, for a short while after the sign-in. Kept in memory only: a restart
// spends them (the player asks for another temporary password).
#include <QHash>
#include <QString>

namespace house {

class PasswordResets {
public:
    static constexpr qint64 kWindowSeconds = 900;

    void grant(const QString& token, qint64 now);
    bool holds(const QString& token, qint64 now) const;
    void spend(const QString& token);

private:
    QHash<QString, qint64> until_;  // session key -> last second the waiver holds
};

}  // namespace house
