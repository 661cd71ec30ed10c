#pragma once
// The scoreboard of a game: a header row, one row per deal and, for Pool and
// Deals, a footer of totals. Pool and Deals have one column per player; Points
// lists its deals with the table id, result, count and total chips.
#include "table/ScoreboardModel.h"
#include "table/TableBaseView.h"

#include <QStringList>
#include <QVariantList>

namespace rummy {

class GameScoreboard : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(QStringList header READ header NOTIFY changed)
    Q_PROPERTY(QVariantList dataRows READ dataRowsForView NOTIFY changed)
    Q_PROPERTY(QStringList footer READ footer NOTIFY changed)
    Q_PROPERTY(bool footerVisible READ footerVisible NOTIFY changed)

public:
    explicit GameScoreboard(QObject* parent = nullptr) : TableBaseView(parent) {}

    bool showing() const { return m_showing; }
    // Cells from the first after the label; an empty cell is a hidden one.
    QStringList header() const { return m_header; }
    const QList<QStringList>& dataRows() const { return m_rows; }
    QVariantList dataRowsForView() const;
    QStringList footer() const { return m_footer; }
    bool footerVisible() const { return m_footerVisible; }

    void SetScoreboard(const ScoreboardModel& model);
    void hide();

signals:
    void changed();

private:
    QStringList m_header, m_footer;
    QList<QStringList> m_rows;
    bool m_footerVisible = false;
    bool m_showing = false;
};

} // namespace rummy
