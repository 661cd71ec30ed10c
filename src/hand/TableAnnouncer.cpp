#include "hand/TableAnnouncer.h"

#include "hand/Card.h"
#include "hand/CardRules.h"
#include "hand/GamePlayManager.h"
#include "hand/HandRow.h"
#include "table/GameResult.h"


namespace rummy {

namespace {
// Enough to look back over a deal; older sentences go.
constexpr int kKept = 64;
} // namespace

TableAnnouncer::TableAnnouncer(GamePlayManager& hand, QObject* parent) : QObject(parent), m_hand(hand)
{
    connect(&hand, &GamePlayManager::turnPromptChanged, this, &TableAnnouncer::turnPromptChanged);
    connect(&hand, &GamePlayManager::ownCardDrawn, this, &TableAnnouncer::cardDrawn);
    // What the others do is read too: the open card they take or throw is what the player plans by.
    connect(&hand, &GamePlayManager::otherPlayerPicked, this, [this](const QString& player, bool closedDeck, const CardModel& card) {
        say(closedDeck ? tr("%1 picked from the closed deck").arg(player)
                       : tr("%1 took the %2").arg(player, CardRules::SpokenName(card)));
    });
    connect(&hand, &GamePlayManager::otherPlayerDiscarded, this, [this](const QString& player, const CardModel& card, bool show) {
        say(show ? tr("%1 placed a show").arg(player) : tr("%1 discarded the %2").arg(player, CardRules::SpokenName(card)));
    });
}

void TableAnnouncer::setResult(GameResult* result)
{
    if (m_result)
        disconnect(m_result, nullptr, this, nullptr);
    m_result = result;
    if (!m_result)
        return;
    // The panel shows first and fills its rows after: the result is said once they are in.
    connect(m_result, &GameResult::showingChanged, this, [this] {
        m_resultPending = m_result->showing();
        resultShowingChanged();
    });
    connect(m_result, &GameResult::changed, this, &TableAnnouncer::resultShowingChanged);
}

void TableAnnouncer::say(const QString& sentence)
{
    if (sentence.isEmpty())
        return;
    if (sentence == m_text) {
        // The same words again: a change of name is what gets them read.
        m_text.clear();
        emit textChanged();
    }
    m_text = sentence;
    m_said << sentence;
    if (m_said.size() > kKept)
        m_said.removeFirst();
    emit textChanged();
}

void TableAnnouncer::turnPromptChanged()
{
    // The turn is announced once, as it comes; what follows the pick is the pick's own
    // announcement, not a second prompt over it.
    const QString prompt = m_hand.turnPrompt();
    if (!prompt.isEmpty() && !m_turnAnnounced) {
        m_turnAnnounced = true;
        say(prompt);
    } else if (prompt.isEmpty() && !m_hand.isOwnTurn()) {
        m_turnAnnounced = false;
    }
}

void TableAnnouncer::cardDrawn(int cardId)
{
    if (const Card* card = m_hand.handRow().findCard(cardId))
        say(tr("You picked %1").arg(CardRules::SpokenName(card->cardModel)));
}

void TableAnnouncer::resultShowingChanged()
{
    if (!m_result || !m_result->showing() || !m_resultPending)
        return;
    for (const GameResult::Row& row : m_result->rows())
        if (row.own) {
            m_resultPending = false;
            say(tr("Result: %1, %2 points").arg(row.result, row.points));
            return;
        }
}

} // namespace rummy
