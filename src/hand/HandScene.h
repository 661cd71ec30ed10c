#pragma once
// A dealt hand on its own, for previews and screenshots: the real hand, deal
// animator and meld panel on a six-seat snapshot. `--fixture` picks the moment:
// "sorted" (default: dealt, spread and sorted), "drag" (a card mid-drag with
// two cards in flight), "meld" (the meld panel during the declare countdown) or
// "hints" (one group of each kind, labelled, with the count beside the hand).
#include "platform/SceneSetup.h"

#include <QObject>
#include <memory>

namespace rummy {

class FrameLoop;
class GameRoomAnimationController;
class GamePlayManager;
class GameTableEventHandler;
class HandRequests;
class MeldCards;
class MemorySettingsStore;
class SettingsStore;
class TableLayout;
class UiServices;

class HandScene : public QObject
{
    Q_OBJECT

public:
    HandScene(FrameLoop& loop, const QString& moment, QObject* parent = nullptr);
    ~HandScene() override;

    static SceneSetup scene(SceneContext& context);

    QString error() const { return m_error; }
    GamePlayManager* hand() const { return m_hand.get(); }
    GameRoomAnimationController* animations() const { return m_anim.get(); }
    GameTableEventHandler* table() const { return m_table.get(); }

private:
    void load(const QString& moment);

    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<UiServices> m_ui;
    SettingsStore* m_previousStore;
    UiServices* m_previousUi;
    std::unique_ptr<HandRequests> m_requests;
    std::unique_ptr<TableLayout> m_layout;
    std::unique_ptr<GameTableEventHandler> m_table;
    std::unique_ptr<GamePlayManager> m_hand;
    std::unique_ptr<GameRoomAnimationController> m_anim;
    QString m_error;
};

} // namespace rummy
