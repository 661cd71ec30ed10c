#pragma once
// What the table says to a screen reader without being asked: the turn, the card
// picked, what the other players take and throw, the result. `text` is bound to one live item of the room whose
// accessible name change assistive technology reads out; a repeat of the same
// sentence is published again so it is read again.
#include <QObject>
#include <QString>

namespace rummy {

class GamePlayManager;
class GameResult;

class TableAnnouncer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit TableAnnouncer(GamePlayManager& hand, QObject* parent = nullptr);

    // The result panel whose showing is announced with the own result.
    void setResult(GameResult* result);

    QString text() const { return m_text; }
    // Everything said so far, oldest first (for tests and the log of a session).
    const QStringList& said() const { return m_said; }
    void say(const QString& sentence);

signals:
    void textChanged();

private:
    void turnPromptChanged();
    void cardDrawn(int cardId);
    void resultShowingChanged();

    GamePlayManager& m_hand;
    GameResult* m_result = nullptr;
    QString m_text;
    bool m_turnAnnounced = false;
    bool m_resultPending = false;
    QStringList m_said;
};

} // namespace rummy
