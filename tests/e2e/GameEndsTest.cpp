// The end of deals and of games against the house: at every result the client's rows
// are the house's record of that deal and the scoreboard has a row per deal played;
// in Pool 101 at six seats an eliminated player rejoins, and the last two share the
// prize by a split both accept; a Deals game at two seats ends on the winner pop-up.
// The house's test control sets running totals, so that each of those moments comes
// within a deal or two instead of a long game.
#include "tests/e2e/GamePlayer.h"

#include <QJsonArray>
#include <QMap>

using namespace rummy;
using rummy::test::GameCase;
namespace {

struct HouseRow
{
    int points = 0;
    int total = 0;
};

class GameEnds : public test::GamePlayer<test::ClientRun>
{
protected:
    // The house's players of the running game, by unique name.
    QMap<QString, HouseRow> houseStandings(QString* gameEnum = nullptr)
    {
        const QJsonObject reply = QJsonDocument::fromJson(
                                      control(QStringLiteral("standings"), {QStringLiteral("unique_name=") + m_name}).toUtf8())
                                      .object();
        const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
        if (gameEnum)
            *gameEnum = data.value(QStringLiteral("game_enum")).toString();
        QMap<QString, HouseRow> rows;
        for (const QJsonValue& v : data.value(QStringLiteral("players")).toArray()) {
            const QJsonObject p = v.toObject();
            rows.insert(p.value(QStringLiteral("unique_name")).toString(),
                        {p.value(QStringLiteral("points")).toInt(), p.value(QStringLiteral("total_points")).toInt()});
        }
        return rows;
    }
    void setTotal(const QString& name, int total)
    {
        const QString reply = control(QStringLiteral("total"),
                                      {QStringLiteral("unique_name=") + name, QStringLiteral("total=%1").arg(total)});
        ASSERT_TRUE(reply.contains(QLatin1String("\"valid\""))) << reply.toStdString();
    }

    GameResult& result() { return client().results().result(); }
    const LiveGameModel* live()
    {
        const GameTableResponse* t = client().table().snapshot();
        return t && t->liveGameModel ? &*t->liveGameModel : nullptr;
    }
    bool atResult() { return result().showing() && live() && live()->gameEnum == Constants::GAME_ENUM::GAME_RESULT; }

    // Rows whose melds were missing when first shown and came later, in the same row.
    void followLateMelds()
    {
        QObject::connect(&result(), &GameResult::changed, &result(), [this] {
            if (!result().showing()) {
                m_missing.clear();
                m_rowCount = 0;
                return;
            }
            const QList<GameResult::Row>& rows = result().rows();
            if (m_rowCount && rows.size() != m_rowCount)
                ++rowCountChanges;
            m_rowCount = int(rows.size());
            for (const GameResult::Row& r : rows) {
                if (r.meldsMissing)
                    m_missing.insert(r.token);
                else if (m_missing.remove(r.token) && !r.groups.isEmpty())
                    ++lateMelds;
            }
        });
    }

    // Once per deal at its result: the rows against the house's record, then the
    // scoreboard with one row per deal so far and the house's totals at its foot.
    void checkResult()
    {
        const int round = client().table().snapshot() ? client().table().snapshot()->round : 0;
        if (!atResult() || m_checkedRounds.contains(round))
            return;
        m_checkedRounds.insert(round);
        QString houseEnum;
        const QMap<QString, HouseRow> house = houseStandings(&houseEnum);
        ASSERT_EQ(houseEnum, Constants::GAME_ENUM::GAME_RESULT) << "deal " << round;
        for (const GameResult::Row& r : result().rows()) {
            ASSERT_TRUE(house.contains(r.name)) << r.name.toStdString();
            EXPECT_EQ(r.points, QString::number(house[r.name].points)) << r.name.toStdString() << " deal " << round;
            EXPECT_EQ(r.total, QString::number(house[r.name].total)) << r.name.toStdString() << " deal " << round;
        }
        ++resultsChecked;
        GameScoreboard& board = client().results().scoreboard();
        result().scoreboardSwitch();
        if (pump([&] { return board.showing() && board.dataRows().size() >= round; }, 2000)) {
            EXPECT_EQ(board.dataRows().size(), round);
            // Read again: an answered rejoin has moved a total since the rows were read.
            const QMap<QString, HouseRow> now = houseStandings();
            for (int i = 0; i < board.header().size() && i < board.footer().size(); ++i)
                if (now.contains(board.header()[i]))
                    EXPECT_EQ(board.footer()[i], QString::number(now[board.header()[i]].total))
                        << board.header()[i].toStdString();
            ++scoreboardsChecked;
        }
        result().lastDealSwitch();
    }

    // Split and rejoin offers are taken, a winner pop-up is read and closed, and each
    // deal's result is checked against the house.
    void answerOffers() override
    {
        SplitGame& split = client().results().split();
        if (split.showing() && split.confirmVisible()) {
            splitRows = int(split.rowsData().size());
            split.confirmButton();
            ++splitsAccepted;
        }
        RejoinGame& rejoin = client().results().rejoin();
        if (rejoin.showing()) {
            rejoin.acceptBtn();
            ++rejoinsAccepted;
        }
        WinnerPopup& winner = client().results().winner();
        if (winner.showing()) {
            winnerText = winner.winnerMessageText();
            winner.closeBtn();
        }
        checkResult();
    }

    QSet<QString> m_missing;
    QSet<int> m_checkedRounds;
    int m_rowCount = 0;
    int lateMelds = 0, rowCountChanges = 0, resultsChecked = 0, scoreboardsChecked = 0;
    int rejoinsAccepted = 0, splitsAccepted = 0, splitRows = 0;
    QString winnerText;
};

TEST_F(GameEnds, Pool101AtSixSeatsRejoinsThenSplitsThePrize)
{
    const GameCase pool{"Pool101x6", "pool101", 6};
    signInAndSit(pool);
    ASSERT_FALSE(HasFatalFailure());
    followLateMelds();
    bool splitSet = false;
    playGame(pool, [&](int) {
        if (rejoinsAccepted == 0) {
            // Any points this deal take the player to 101 or past: eliminated.
            setTotal(m_name, 100);
        } else if (!splitSet) {
            // Every bot at 100: each one losing this deal is out, the deal's winner stays
            // at the top; with the player below it, the two left are offered a split.
            for (const QString& name : houseStandings().keys())
                setTotal(name, name == m_name ? 0 : 100);
            splitSet = true;
        }
    });
    ASSERT_TRUE(backInLobby()) << why();
    EXPECT_EQ(rejoinsAccepted, 1);
    EXPECT_EQ(splitsAccepted, 1);
    EXPECT_EQ(splitRows, 2) << "the player and the deal's winner";
    EXPECT_GE(resultsChecked, 2);
    EXPECT_EQ(scoreboardsChecked, resultsChecked);
    EXPECT_GE(lateMelds, 1) << "a result whose melds came after it";
    EXPECT_EQ(rowCountChanges, 0) << "late melds fill their rows; no row is added";
    EXPECT_FALSE(winnerText.isEmpty()) << "a split ends on the winner pop-up";
    std::printf("[ ends ] pool 101 x6: deals %lld, results checked %d, late melds %d, winner \"%s\"\n",
                qlonglong(rounds.size()), resultsChecked, lateMelds, qPrintable(winnerText));
}

TEST_F(GameEnds, DealsAtTwoSeatsEndsOnTheWinnerPopUp)
{
    const GameCase deals{"Deals2", "deals", 2};
    signInAndSit(deals);
    ASSERT_FALSE(HasFatalFailure());
    followLateMelds();
    playGame(deals, [&](int) {
        // The bot far behind: whatever the deals give, the player has the lowest total.
        for (const QString& name : houseStandings().keys())
            if (name != m_name)
                setTotal(name, 500);
    });
    ASSERT_TRUE(backInLobby()) << why();
    EXPECT_GE(resultsChecked, 1);
    EXPECT_EQ(scoreboardsChecked, resultsChecked);
    ASSERT_FALSE(winnerText.isEmpty()) << "the winner pop-up";
    EXPECT_GT(digits(winnerText), 0) << winnerText.toStdString();
    std::printf("[ ends ] deals x2: deals %lld, results checked %d, winner \"%s\"\n", qlonglong(rounds.size()),
                resultsChecked, qPrintable(winnerText));
}

} // namespace
