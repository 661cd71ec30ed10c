#pragma once
// The table played from the keyboard. QML forwards each key; this decides what it
// does now: the arrows move a highlighted card through the hand, Space selects it,
// D and O pick from the closed and the open deck, Enter discards the highlighted
// card, G groups, S sorts, F drags the highlighted card to Finish, Escape closes the
// top pop-up. Every key goes through the same operations a tap or a drag uses, and
// asks the button rules (already computed on change) whether it is allowed.
#include <QObject>
#include <QString>
#include <functional>

namespace rummy {

class Card;
class GamePlayManager;
class TableAnnouncer;

class TableKeyboard : public QObject
{
    Q_OBJECT
    // The card the keys act on; -1 before the first arrow key or with no hand.
    Q_PROPERTY(int highlightedCardId READ highlightedCardId NOTIFY highlightChanged)

public:
    TableKeyboard(GamePlayManager& hand, TableAnnouncer* announcer = nullptr, QObject* parent = nullptr);

    // A pop-up Escape can close: whether it is up, and how it closes.
    struct PopUp
    {
        std::function<bool()> open;
        std::function<void()> close;
    };
    // Top-most first.
    void setPopUps(QList<PopUp> popUps) { m_popUps = std::move(popUps); }

    int highlightedCardId() const { return m_highlightId; }
    // The highlighted card, still in the hand; nullptr when there is none.
    Card* highlighted() const;
    // The hand's cards in the order they are drawn, left to right.
    QList<Card*> cardsInRowOrder() const;

    // One key press (a Qt::Key); true when the table used it.
    Q_INVOKABLE bool keyPressed(int key, int modifiers = 0);
    // A pick landed in the hand: the highlight, once in use, follows the new card.
    void cardDrawn(int cardId);

signals:
    void highlightChanged();

private:
    bool move(int key);
    bool closeTopPopUp();
    bool selectHighlighted();
    bool discardHighlighted();
    bool groupSelected();
    bool sortHand();
    bool dragHighlightedToFinish();
    // Whether the Discard/Finish rule holds for one selected card (the highlighted one).
    bool oneCardMoveAllowed() const;
    void highlight(Card* card);
    void say(const QString& text);
    // Runs a pointer operation and speaks the message line it put up, if any.
    void runAndSpeakMessage(const std::function<void()>& operation);

    GamePlayManager& m_hand;
    TableAnnouncer* m_announcer;
    QList<PopUp> m_popUps;
    int m_highlightId = -1;
    // Where the highlight stood, so a card that left the hand hands it to its neighbour.
    int m_highlightIndex = 0;
};

} // namespace rummy
