// The drawn frame of the game room: its real QML (table, seats, decks and the live
// hand) over the real hand and frame loop at a six-seat table, offscreen with the
// software renderer at 1280 × 720. Each 60 Hz step of the manual clock is followed
// by the frame the window renders for it. One frame is the whole of what a 60 Hz frame
// must fit: the C++ step (the frame loop's tasks and the bindings their changes set
// off) plus the window's work from its update request to the swap (polish, that is
// QML layout, then sync, render and swap); the wait in between for the window's
// update timer is not work and is left out. Two stretches: the whole deal animation,
// and a drag with two flying cards in the air. Prints median, p99 and worst of the
// whole frame and the medians of its two parts (goal: p99 <= 16.7 ms).
//   bench_hand_render [rounds per stretch, default 5]
#include "bench/hand/HandBenchTable.h"
#include "platform/QmlImports.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlPropertyMap>
#include <QQuickView>
#include <QTimer>
#include <algorithm>
#include <vector>

using namespace rummy;
using rummy::bench::Table;

namespace {

// The room drawn over one table; frame times in ms, one per rendered frame.
class DrawnRoom : public QObject
{
public:
    explicit DrawnRoom(Table& t)
    {
        m_screen.insert(QStringLiteral("table"), QVariant::fromValue<QObject*>(t.table.get()));
        m_screen.insert(QStringLiteral("layout"), QVariant::fromValue<QObject*>(&t.layout));
        m_screen.insert(QStringLiteral("hand"), QVariant::fromValue<QObject*>(t.hand.get()));
        m_screen.insert(QStringLiteral("animations"), QVariant::fromValue<QObject*>(t.anim.get()));
        for (const char* none : {"theme", "results", "connection"}) // the classic felt, no panels, linked
            m_screen.insert(QLatin1String(none), QVariant::fromValue<QObject*>(nullptr));
        addQmlImportPaths(*m_view.engine());
        m_view.setResizeMode(QQuickView::SizeRootObjectToView);
        m_view.resize(1280, 720);
        m_view.setInitialProperties({{QStringLiteral("screen"), QVariant::fromValue<QObject*>(&m_screen)}});
        m_view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/App/GameRoomView.qml")));
        m_view.installEventFilter(this); // the update request starts the window's part
        QObject::connect(&m_view, &QQuickWindow::frameSwapped, &m_view, [this] {
            if (m_draw.isValid()) {
                const double drawMs = m_draw.nsecsElapsed() / 1e6;
                frames.push_back(m_stepMs + drawMs);
                steps.push_back(m_stepMs);
                draws.push_back(drawMs);
            }
            m_draw.invalidate();
            m_stepMs = 0;
            m_swapped = true;
        }, Qt::DirectConnection);
        m_view.show();
    }
    bool ready() const { return m_view.status() == QQuickView::Ready; }

    // Lets the window draw what the last step changed (nothing to draw: no frame);
    // `stepUs` is that step's C++ time.
    void drawPending(double stepUs = 0)
    {
        m_stepMs = stepUs / 1000;
        m_swapped = false;
        QElapsedTimer waited;
        waited.start();
        while (!m_swapped && waited.elapsed() < 40)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    void clear()
    {
        frames.clear();
        steps.clear();
        draws.clear();
    }

    std::vector<double> frames, steps, draws;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && !m_draw.isValid())
            m_draw.start();
        return QObject::eventFilter(watched, event);
    }

private:
    QQmlPropertyMap m_screen;
    QQuickView m_view;
    QElapsedTimer m_draw;
    double m_stepMs = 0;
    bool m_swapped = false;
};

struct Stretch
{
    std::vector<double> frames, steps, draws;
    void add(const DrawnRoom& room)
    {
        frames.insert(frames.end(), room.frames.begin(), room.frames.end());
        steps.insert(steps.end(), room.steps.begin(), room.steps.end());
        draws.insert(draws.end(), room.draws.begin(), room.draws.end());
    }
};

struct Figures
{
    double median = 0, p99 = 0, worst = 0;
    size_t count = 0;
};

Figures figuresOf(std::vector<double> ms)
{
    Figures f;
    if (ms.empty())
        return f;
    std::sort(ms.begin(), ms.end());
    f.median = ms[ms.size() / 2];
    f.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    f.worst = ms.back();
    f.count = ms.size();
    return f;
}

Stretch dealFrames(int rounds)
{
    Stretch all;
    for (int r = 0; r < rounds; ++r) {
        Table t;
        DrawnRoom room(t);
        if (!room.ready())
            return {};
        room.drawPending();
        room.clear();
        const QList<CardModel> cards = t.ownCards.mid(0, 13);
        // The deal's start is a step of its own: the hand built is part of its frame.
        QElapsedTimer start;
        start.start();
        t.anim->StartDistribution([&] { t.hand->StartDealing(cards); });
        const double startUs = start.nsecsElapsed() / 1e3;
        // The deal (30 cards 0.05 s apart, 1 s wait) and the 0.5 s spread.
        for (int i = 0; i < 60 * 3; ++i)
            room.drawPending(t.frame() + (i == 0 ? startUs : 0));
        all.add(room);
    }
    return all;
}

Stretch dragFrames(int rounds)
{
    Stretch all;
    for (int r = 0; r < rounds; ++r) {
        Table t;
        DrawnRoom room(t);
        if (!room.ready())
            return {};
        t.hand->StartDealing(t.ownCards);
        t.anim->ShrinkOrStrechCards();
        for (int i = 0; i < 40; ++i) { // the spread settles first
            t.frame();
            room.drawPending();
        }
        room.clear();
        const int over = t.ownCards[9].id;
        t.hand->beginDrag(t.ownCards[3].id, 1, {300, 600});
        for (int i = 0; i < 60 * 3; ++i) {
            // Two cards in the air: one to a seat, one home to the open deck. Their
            // starts are part of the step.
            QElapsedTimer starts;
            starts.start();
            if (!t.hand->closedDeckFlight().TakingAnim)
                t.hand->closedDeckFlight().TakeOpenCard(QPointF(100 + 200 * (i % 6), 80));
            if (!t.hand->finishCard().DiscardAnim) {
                t.hand->finishCard().setVisible(true);
                t.hand->finishCard().DiscardAnimation(QPointF(100, 80));
            }
            const double startsUs = starts.nsecsElapsed() / 1e3;
            GamePlayManager* hand = t.hand.get();
            const double stepUs = t.frame([hand, i, over] {
                hand->dragTo(QPointF(300 + i, 600 - i % 40));
                hand->reportProbe(1, over);
            });
            room.drawPending(startsUs + stepUs);
        }
        t.hand->endDrag(0, -1, 0, -1);
        all.add(room);
    }
    return all;
}

void print(const char* what, const Stretch& s)
{
    const Figures f = figuresOf(s.frames), step = figuresOf(s.steps), draw = figuresOf(s.draws);
    std::printf("%s: %zu whole frames, median %.2f ms, p99 %.2f ms, worst %.2f ms (p99 at %.2fx the 16.7 ms goal: %s); "
                "medians of the parts: C++ step %.2f ms, update request to swap %.2f ms\n",
                what, f.count, f.median, f.p99, f.worst, f.p99 / 16.7, f.p99 <= 16.7 ? "met" : "NOT MET", step.median,
                draw.median);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    setenv("QT_QUICK_CONTROLS_STYLE", "Basic", 0);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const Stretch deal = dealFrames(rounds);
    const Stretch drag = dragFrames(rounds);
    if (deal.frames.empty() || drag.frames.empty()) {
        std::fprintf(stderr, "bench_hand_render: the room did not draw\n");
        return 1;
    }
    std::printf("drawn frames of the game room at 1280x720, offscreen, software renderer, %d rounds each:\n", rounds);
    print("the deal animation", deal);
    print("a drag with two flying cards", drag);
    return 0;
}
