/*
 * Turns a scoreboard model into the header, rows and footer that the view reads, choosing between
 * two layouts by the snapshot's game sub-type. Each SetScoreboard() call replaces the former
 * content and shows the board; hide() only lowers the flag and keeps the cells.
 */
#include "table/GameScoreboard.h"

#include "foundation/Constants.h"
#include "table/GameTableResponse.h"

namespace rummy {

namespace Sub = Constants::GAME_SUB_TYPE;

namespace {

// Long ids keep their head and tail: "#" + 2 first + ".." + 6 last characters.
QString shortTableId(const QString& id)
{
    // An 11-character id abcdefghijk becomes #ab..fghijk, so the text never exceeds 11 characters.
    if (id.size() <= 10)
        return QStringLiteral("#") + id;
    return QStringLiteral("#") + id.left(2) + QStringLiteral("..") + id.right(6);
}

} // namespace

QVariantList GameScoreboard::dataRowsForView() const
{
    QVariantList out;
    for (const QStringList& r : m_rows)
        out << QVariant(r);
    return out;
}

void GameScoreboard::SetScoreboard(const ScoreboardModel& model)
{
    m_rows.clear();
    const GameTableResponse* s = snapshot();
    // With no snapshot the sub-type is empty and the Points layout is used.
    const QString subType = s ? s->gameModel.game_sub_type : QString();
    if (subType == Sub::POOL || subType == Sub::DEALS) {
        m_header = model.userNameList;
        // Scores 0 and 25 in the second row become 2, 0, 25; the leading number has no cell in the
        // header.
        for (int k = 0; k < model.scoreRows.size(); ++k)
            m_rows << (QStringList{QString::number(k + 1)} + model.scoreRows[k].scoreList);
        m_footer = model.userTotalScoreList;
        m_footerVisible = true;
    } else {
        m_header = {QStringLiteral("GameId"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Result")), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Count")),
                    QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Total Chips"))};
        const QString id = shortTableId(s ? s->id : QString());
        for (int k = 0; k < model.scoreRows.size(); ++k)
            m_rows << (QStringList{QString::number(k + 1), id} + model.scoreRows[k].scoreList);
        // Totals left by an earlier Pool or Deals board must not stay under a Points one.
        m_footer.clear();
        m_footerVisible = false;
    }
    m_showing = true;
    emit changed();
}

void GameScoreboard::hide()
{
    if (!m_showing)
        return;
    m_showing = false;
    emit changed();
}

} // namespace rummy
