#pragma once
// The filter panel over the all-tables list: three entry-fee bands (the highest fee,
// the lowest, and the fees between) and three seat counts. The bands and the rows are
// taken once, 1 s after the filter is made; a change shows only on Apply, and Cancel
// puts the changed toggles back. Fees are compared as their texts.
#include "platform/Task.h"

#include <QObject>
#include <QVariantList>
#include <functional>

namespace rummy {

class FrameLoop;
class GameListRecord;

class GamesFilter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList toggles READ toggles NOTIFY togglesChanged)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY panelChanged)
    Q_PROPERTY(bool gridShown READ gridShown NOTIFY gridChanged)
    Q_PROPERTY(bool FilterMode READ FilterMode NOTIFY togglesChanged)

public:
    enum Toggle { High, Medium, Low, Two_Players, FOUR_Players, SIX_Players };
    Q_ENUM(Toggle)
    static constexpr int toggleCount = 6;
    static constexpr double boundsDelay = 1.0;

    using Rows = std::function<QList<GameListRecord*>()>;
    // `rowsUnderHolder` gives the rows showing under the list's holder at that moment.
    GamesFilter(FrameLoop& loop, Rows rowsUnderHolder, QObject* parent = nullptr);

    QVariantList toggles() const;
    bool isOn(Toggle t) const { return m_on[t]; }
    // A toggle pressed: its new state, and the change noted (or un-noted when it goes back).
    Q_INVOKABLE void setToggle(int toggle, bool on);
    void ToggleValueChanged(Toggle toggle);

    bool panelShown() const { return m_panelShown; }
    bool gridShown() const { return m_gridShown; }
    Q_INVOKABLE void FilterBtn() { setPanelShown(true); }
    Q_INVOKABLE void SlideViewBtn() { setGridShown(false); }
    Q_INVOKABLE void GridViewBtn() { setGridShown(true); }
    Q_INVOKABLE void OnApplyChanges();
    Q_INVOKABLE void DisableFilterPanel(); // cancel

    void GetHighandLowFees();
    bool CheckForFilterMode();
    bool CheckForPlayerFilterMode() const;
    bool CheckForEntryfeeFilterMode() const;
    bool FilterMode() const { return m_filterMode; }

    double HighestEntryFee() const { return m_highest; }
    double LowestEntryFee() const { return m_lowest; }
    const QStringList& MediumValues() const { return m_medium; }
    const QList<GameListRecord*>& TotalGameslist() const { return m_total; }
    const QList<Toggle>& ValueChangedToggles() const { return m_changed; }

signals:
    void togglesChanged();
    void panelChanged();
    void gridChanged();

private:
    Task boundsLater();
    void FilterWithPlayersNo(int players, bool RecordStatus, const QList<GameListRecord*>& Gameslist);
    void FilterWithEntryFee(double fee, bool RecordStatus, const QList<GameListRecord*>& Gameslist);
    void FilterMediuimEntryFee(bool RecordStatus, const QList<GameListRecord*>& Gameslist);
    void UpdateCurrentGameList();
    void setPanelShown(bool on);
    void setGridShown(bool on);

    Rows m_rowsUnderHolder;
    bool m_on[toggleCount] = {};
    QList<Toggle> m_changed;
    bool m_filterMode = true;
    bool m_panelShown = false;
    bool m_gridShown = true;
    double m_highest = 0;
    double m_lowest = 0;
    QStringList m_medium;
    QList<GameListRecord*> m_total;
    QList<GameListRecord*> m_current;
    ScopedTask m_bounds;
};

} // namespace rummy
