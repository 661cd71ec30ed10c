#pragma once
// Per-table stand-ins for auth tokens: another player's token never goes on the wire,
// but each player still needs a stable, unique name for the others at that table.
#include <QHash>
#include <QString>

namespace house {

class TokenAliases {
public:
    // The alias of a token at this table: made on first use, then the same for good.
    QString aliasFor(const QString& authToken);
    // What the viewer sees for a token: the real one for itself, the alias for anyone else.
    QString forViewer(const QString& authToken, const QString& viewerToken);
    // The real token behind an alias, or the text itself when it is no alias.
    QString resolve(const QString& tokenOrAlias) const;
    // Carried across a restart: every token with its alias; a token renamed keeps its alias.
    const QHash<QString, QString>& all() const { return aliasOf_; }
    void insert(const QString& authToken, const QString& alias);
    void rename(const QString& from, const QString& to);

private:
    QHash<QString, QString> aliasOf_;
    QHash<QString, QString> tokenOf_;
};

}  // namespace house
