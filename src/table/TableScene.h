#pragma once
// A game room drawn from one snapshot file, for previews and screenshots: the
// real dispatcher fed with the snapshot as its seat event and then as its own
// event, seen by the player the file names ("viewer", else the first seated).
// It keeps its own settings store and screen state while it lives, so a preview
// never touches the user's stored settings.
#include "platform/SceneSetup.h"
#include "table/GameTableEventHandler.h"
#include "table/ResultPanels.h"
#include "table/TableLayout.h"

#include <QObject>
#include <QVariantList>
#include <memory>

namespace rummy {

class FrameLoop;
class MemorySettingsStore;
class UiServices;

class TableScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* table READ table CONSTANT)
    Q_PROPERTY(QObject* layout READ layout CONSTANT)
    Q_PROPERTY(QVariantList handGroups READ handGroups CONSTANT)
    Q_PROPERTY(QString openDeckFace READ openDeckFace CONSTANT)
    Q_PROPERTY(QString cutJokerFace READ cutJokerFace CONSTANT)
    Q_PROPERTY(QString finishFace READ finishFace CONSTANT)
    Q_PROPERTY(bool decksVisible READ decksVisible CONSTANT)

public:
    TableScene(FrameLoop& loop, const QString& fixtureFile, QObject* parent = nullptr);
    ~TableScene() override;

    // The "table" scene: `rummy --scene table --fixture FILE.json`.
    static SceneSetup scene(SceneContext& context);

    // Non-empty when the file could not be shown.
    QString error() const { return m_error; }

    QObject* table() const { return m_table.get(); }
    QObject* layout() const { return m_layout; }
    ResultPanels* results() const { return m_results.get(); }
    QVariantList handGroups() const { return m_handGroups; }
    QString openDeckFace() const { return m_openDeck; }
    QString cutJokerFace() const { return m_cutJoker; }
    QString finishFace() const { return m_finish; }
    bool decksVisible() const { return !m_handGroups.isEmpty(); }

private:
    void load(const QString& fixtureFile);
    void drawDecks(const GameTableResponse& snapshot, const QString& viewer);

    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<UiServices> m_ui;
    UiServices* m_previousUi;
    std::unique_ptr<GameTableEventHandler> m_table;
    std::unique_ptr<ResultPanels> m_results;
    std::unique_ptr<GamePlayManagerInterface> m_hand;
    TableLayout* m_layout;
    QString m_error;
    QVariantList m_handGroups;
    QString m_openDeck = QStringLiteral("EMPTY_CARD");
    QString m_cutJoker;
    QString m_finish;
};

} // namespace rummy
