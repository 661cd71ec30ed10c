/*
 * Keeps two maps in step, token to alias and alias to token, so a table can name a player to the
 * others and still turn that name back into the token.
 */
#include "TokenAliases.h"

#include <QRandomGenerator>

namespace house {

QString TokenAliases::aliasFor(const QString& authToken)
{
    if (authToken.isEmpty())
        return {};
    auto it = aliasOf_.constFind(authToken);
    if (it != aliasOf_.constEnd())
        return *it;
    QString alias;
    // Two 64-bit numbers make 32 hex digits, padded with zeros so that small numbers keep the
    // length. A text already in use as an alias or as a token is drawn again.
    do {
        quint64 a = QRandomGenerator::system()->generate64();
        quint64 b = QRandomGenerator::system()->generate64();
        alias = QStringLiteral("%1%2").arg(a, 16, 16, QLatin1Char('0')).arg(b, 16, 16, QLatin1Char('0'));
    } while (tokenOf_.contains(alias) || aliasOf_.contains(alias));
    aliasOf_.insert(authToken, alias);
    tokenOf_.insert(alias, authToken);
    return alias;
}

QString TokenAliases::forViewer(const QString& authToken, const QString& viewerToken)
{
    if (authToken.isEmpty() || authToken == viewerToken)
        return authToken;
    return aliasFor(authToken);
}

void TokenAliases::insert(const QString& authToken, const QString& alias)
{
    aliasOf_.insert(authToken, alias);
    tokenOf_.insert(alias, authToken);
}

void TokenAliases::rename(const QString& from, const QString& to)
{
    const auto it = aliasOf_.constFind(from);
    if (it == aliasOf_.constEnd())
        return;
    // Copied before the removal, because the iterator points into the map that is about to change.
    const QString alias = *it;
    aliasOf_.remove(from);
    insert(to, alias);
}

QString TokenAliases::resolve(const QString& tokenOrAlias) const
{
    return tokenOf_.value(tokenOrAlias, tokenOrAlias);
}

}  // namespace house
