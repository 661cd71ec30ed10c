#pragma once
// The engine's plain records as JSON, for a running game kept across a restart. Every
// reader returns false on anything missing or out of range, so a damaged save is
// refused rather than half read.
#include "house/rules/GameTypes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace house::GameJson {

QJsonValue card(const Card& c);
bool card(const QJsonValue& v, Card* out);
QJsonValue optionalCard(const std::optional<Card>& c);
bool optionalCard(const QJsonValue& v, std::optional<Card>* out);
QJsonArray cards(const CardList& list);
bool cards(const QJsonValue& v, CardList* out);
QJsonObject action(const CardAction& a);
bool action(const QJsonValue& v, CardAction* out);
QJsonObject player(const PlayerView& p);
bool player(const QJsonValue& v, PlayerView* out);
QJsonObject split(const SplitOffer& s);
bool split(const QJsonValue& v, SplitOffer* out);
QJsonObject settlement(const Settlement& s);
bool settlement(const QJsonValue& v, Settlement* out);
QJsonArray ints(const QList<int>& list);
bool ints(const QJsonValue& v, QList<int>* out);
// 64-bit values go as text: a JSON number would lose their low bits.
QJsonValue big(quint64 v);
bool big(const QJsonValue& v, quint64* out);

}  // namespace house::GameJson
