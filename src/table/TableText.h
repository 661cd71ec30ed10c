#pragma once
// Text rules of the table: cut names and ids, card face names.
#include "foundation/CardModel.h"

#include <QString>

namespace rummy::TableText {

// Names longer than 7 characters become their first 6 characters + "..".
QString seatName(const QString& uniqueName);
// "#" + `id-round`, or "#" + 2 first + ".." + 6 last characters when longer than 20.
QString tableIdText(const QString& id, int round);
// suit + "_" + rank, the key of the face set.
QString faceName(const CardModel& card);
inline const QString kEmptyCard = QStringLiteral("EMPTY_CARD");

} // namespace rummy::TableText
