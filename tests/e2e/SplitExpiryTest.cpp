// A split offer the player leaves unanswered, through the real window against the
// house: a Pool 101 game at two seats where the house offers a split after each deal
// (its test control sets the running totals), each offer run out at another frame
// step (16 ms, 17.1 ms, 21 ms). The countdown has to reach 0 and close the panel by
// itself, whatever the step; Accept is gone then, a tap where it was sends no split
// answer, and the game goes on as the house decides.
#include "foundation/RequestJournal.h"
#include "table/SplitGame.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/WindowRun.h"

#include <QJsonArray>

using namespace rummy;
using rummy::test::GameCase;

namespace {

constexpr double frameSteps[] = {0.016, 0.0171, 0.021};
constexpr int offersWanted = int(std::size(frameSteps));

class SplitExpiry : public test::GamePlayer<test::WindowRun>
{
protected:
    void SetUp() override
    {
        GamePlayer::SetUp();
        RequestJournal::setListener([this](const RequestJournal::Entry& e) {
            if (e.channel == RequestJournal::realtime && e.name == QLatin1String("SPLIT"))
                ++splitAnswersSent;
        });
    }
    void TearDown() override
    {
        RequestJournal::setListener({});
        GamePlayer::TearDown();
    }

    QStringList housePlayers()
    {
        const QJsonObject reply = QJsonDocument::fromJson(
                                      control(QStringLiteral("standings"), {QStringLiteral("unique_name=") + m_name}).toUtf8())
                                      .object();
        QStringList names;
        for (const QJsonValue& v : reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("players")).toArray())
            names << v.toObject().value(QStringLiteral("unique_name")).toString();
        return names;
    }
    void setTotal(const QString& name, int total)
    {
        const QString reply = control(QStringLiteral("total"),
                                      {QStringLiteral("unique_name=") + name, QStringLiteral("total=%1").arg(total)});
        ASSERT_TRUE(reply.contains(QLatin1String("\"valid\""))) << reply.toStdString();
    }

    int round()
    {
        const GameTableResponse* t = client().table().snapshot();
        return t ? t->round : 0;
    }

    void answerOffers() override
    {
        GamePlayer::answerOffers();
        SplitGame& split = client().results().split();
        if (split.showing() && split.timerTaskStatus() && offers.size() < offersWanted && offerRound != round())
            runOut(split);
        WinnerPopup& winner = client().results().winner();
        if (winner.showing()) {
            winnerText = winner.winnerMessageText();
            winner.closeBtn();
        }
    }

    struct Offer
    {
        double step = 0;
        QStringList timesShown; // the countdown's texts, each once, as drawn
        bool closedByItself = false;
        bool acceptGoneAtZero = false;
        int answersAfterTap = 0;
        bool gameWentOn = false;
    };

    // The offer is left unanswered: the client's frames run at the step while the
    // house's next events wait in the socket, so only the countdown can close the panel.
    void runOut(SplitGame& split)
    {
        offerRound = round();
        Offer o;
        o.step = frameSteps[offers.size()];
        // The bots' answers come at once; let them in before time runs.
        QDeadlineTimer settle(150);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        draw();
        QQuickItem* accept = test::findItem(view.get(), QStringLiteral("splitConfirmBtn"));
        ASSERT_TRUE(accept) << "Accept is offered";
        const QPoint where = accept->mapToScene(QPointF(accept->width() / 2, accept->height() / 2)).toPoint();
        const int maxFrames = int((split.timeCountext().toInt() + 3) / o.step);
        const int sentBefore = splitAnswersSent;
        for (int i = 0; i < maxFrames && split.showing(); ++i) {
            const QString text = shown(QStringLiteral("splitTimeText"));
            if (!text.isEmpty() && (o.timesShown.isEmpty() || o.timesShown.last() != text))
                o.timesShown << text;
            if (text == QLatin1String("0"))
                o.acceptGoneAtZero = !test::findItem(view.get(), QStringLiteral("splitConfirmBtn"));
            frames.step(1, o.step);
        }
        o.closedByItself = !split.showing();
        draw();
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, where);
        frames.step();
        // The house goes on: the next deal (or the game's end it decides).
        o.gameWentOn = pump([&] { return round() > offerRound || backInLobby() || finished(); }, 15000);
        o.answersAfterTap = splitAnswersSent - sentBefore;
        offers << o;
    }

    QList<Offer> offers;
    int offerRound = -1;
    int splitAnswersSent = 0;
    QString winnerText;
};

TEST_F(SplitExpiry, AnUnansweredOfferRunsOutAndClosesAtEveryFrameStep)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    const GameCase pool{"Pool101x2Split", "pool101", 2};
    signInAndSit(pool);
    ASSERT_FALSE(HasFatalFailure());
    playGame(pool, [&](int) {
        // The bot at 100, the player at 0: the player's loss this deal leaves both in
        // and a split on offer. Once every step has had its offer, the player at 100
        // goes out with this deal and the house ends the game.
        const bool more = offers.size() < offersWanted;
        for (const QString& name : housePlayers())
            setTotal(name, name == m_name ? (more ? 0 : 100) : 100);
    });
    EXPECT_EQ(offers.size(), offersWanted) << why();
    ASSERT_FALSE(offers.isEmpty());
    for (const Offer& o : std::as_const(offers)) {
        SCOPED_TRACE(testing::Message() << "frame step " << o.step * 1000 << " ms");
        EXPECT_TRUE(o.closedByItself) << "last shown " << o.timesShown.value(o.timesShown.size() - 1).toStdString();
        ASSERT_FALSE(o.timesShown.isEmpty());
        EXPECT_EQ(o.timesShown.last().toStdString(), "0");
        // Every second down to 0, none skipped or shown twice.
        for (int i = 1; i < o.timesShown.size(); ++i)
            EXPECT_EQ(o.timesShown[i].toInt(), o.timesShown[i - 1].toInt() - 1) << o.timesShown.join(' ').toStdString();
        EXPECT_TRUE(o.acceptGoneAtZero) << "Accept still shown at 0";
        EXPECT_EQ(o.answersAfterTap, 0) << "a split answer went to the house";
        EXPECT_TRUE(o.gameWentOn) << "no next deal after the offer ran out";
    }
    EXPECT_TRUE(backInLobby()) << why();
    EXPECT_EQ(splitAnswersSent, 0);
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
    std::printf("[ split ] offers run out %lld, deals %lld, winner \"%s\"\n", qlonglong(offers.size()),
                qlonglong(rounds.size()), qPrintable(winnerText));
}

} // namespace
