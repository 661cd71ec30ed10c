/*
 * Labels the groups of the own hand, counts its points and tells whether it could be declared.
 * Signals from the row and the language choice lead to refresh(), which turns the slots into judge
 * groups, asks HandJudge for a verdict, writes the labels back to the slots and emits changed()
 * only when the summary differs. The on/off switch has one value per kind of table, read from the
 * settings on first use and saved at once when changed.
 */
#include "hand/GroupHints.h"

#include "foundation/LanguageChoice.h"
#include "hand/Card.h"
#include "hand/HandRow.h"
#include "hand/Slot.h"
#include "melds/HandJudge.h"
#include "platform/settings/SettingsStore.h"

#include <algorithm>
#include <QCoreApplication>

// The judge's group names, as the translations know them.
[[maybe_unused]] static const char* const kGroupNames[] = {QT_TRANSLATE_NOOP("Texts", "Pure sequence"),
                                                           QT_TRANSLATE_NOOP("Texts", "Sequence"),
                                                           QT_TRANSLATE_NOOP("Texts", "Set"),
                                                           QT_TRANSLATE_NOOP("Texts", "Invalid")};

namespace rummy {

namespace {

const QString kPracticeKey = QStringLiteral("hand/group_hints_practice");
const QString kCashKey = QStringLiteral("hand/group_hints_cash");
// The meld message sends at most six groups.
constexpr int kMeldGroups = 6;

int groupOf(int position)
{
    // Positions start at 1, groups at 0: position 1 gives 0, 6 gives 5, and 8 also gives 5.
    return std::min(position, kMeldGroups) - 1;
}

// A suit text other than the four names becomes a joker. A card marked as cut joker keeps its suit
// and is flagged wild, but a joker is not.
melds::MeldCard meldCard(const CardModel& model)
{
    melds::MeldCard c;
    if (model.suit == QLatin1String("SPADE"))
        c.suit = melds::MeldSuit::Spade;
    else if (model.suit == QLatin1String("HEART"))
        c.suit = melds::MeldSuit::Heart;
    else if (model.suit == QLatin1String("DIAMOND"))
        c.suit = melds::MeldSuit::Diamond;
    else if (model.suit == QLatin1String("CLUB"))
        c.suit = melds::MeldSuit::Club;
    else
        c.suit = melds::MeldSuit::Joker;
    c.rank = model.rank;
    c.wild = model.cutJoker && c.suit != melds::MeldSuit::Joker;
    return c;
}

} // namespace

GroupHints::GroupHints(HandRow& row, QObject* parent) : GroupHintsSwitch(parent), m_row(row)
{
    connect(&m_row, &HandRow::cardsChanged, this, &GroupHints::refresh);
    connect(&m_row, &HandRow::layoutChanged, this, &GroupHints::refresh);
    // Labels and the points text are stored already translated, so a new language needs a recount.
    connect(&LanguageChoice::instance(), &LanguageChoice::changed, this, &GroupHints::refresh);
}

void GroupHints::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_practiceOn = SettingsStore::instance().getInt(kPracticeKey, 1) == 1;
    m_cashOn = SettingsStore::instance().getInt(kCashKey, 0) == 1;
}

bool GroupHints::enabled() const
{
    load();
    return isCash() ? m_cashOn : m_practiceOn;
}

void GroupHints::setEnabled(bool on)
{
    // enabled() also loads both stored values, so a later load() cannot overwrite the one set
    // here.
    if (on == enabled())
        return;
    const bool cash = isCash();
    (cash ? m_cashOn : m_practiceOn) = on;
    SettingsStore::instance().setInt(cash ? kCashKey : kPracticeKey, on ? 1 : 0);
    SettingsStore::instance().save();
    emit enabledChanged();
    refresh();
}

void GroupHints::refresh()
{
    ++m_recounts;
    // Judged as the meld message will group them: slots past the sixth share the sixth group.
    const int slotCount = m_row.slotCount();
    // Empty slots leave their group empty rather than being skipped, so group numbers still match
    // verdict.kinds below. With 8 slots there are 6 groups, the last one holding slots 6 to 8.
    melds::HandJudge::Groups groups(size_t(std::min(slotCount, kMeldGroups)));
    int cards = 0;
    for (int p = 1; p <= slotCount; ++p) {
        const Slot* slot = m_row.slotAtPosition(p);
        auto& group = groups[size_t(groupOf(p))];
        for (int i = 0; i < slot->count(); ++i)
            group.push_back(meldCard(slot->at(i)->cardModel));
        cards += slot->count();
    }
    const bool shown = enabled() && cards > 0 && !m_row.hasDropBackCard();
    const melds::HandVerdict verdict = shown ? melds::HandJudge::judge(groups) : melds::HandVerdict{};
    for (int p = 1; p <= slotCount; ++p) {
        Slot* slot = m_row.slotAtPosition(p);
        const bool labelled = shown && !slot->isEmpty();
        slot->setGroupLabel(labelled ? QCoreApplication::translate("Texts", melds::GroupJudge::label(verdict.kinds[size_t(groupOf(p))]))
                                     : QString());
    }
    const QString text = shown ? QCoreApplication::translate("Texts", "Points now: %1").arg(verdict.points) : QString();
    // The slot labels are already up to date by now; this only spares listeners a signal. The text
    // is compared as well because a language change can alter it with the points unchanged.
    if (shown == m_shown && verdict.points == m_points && verdict.validShow == m_ready && text == m_pointsText)
        return;
    m_shown = shown;
    m_points = verdict.points;
    m_pointsText = text;
    m_ready = verdict.validShow;
    emit changed();
}

} // namespace rummy
