#pragma once
// The table's theme panel (from the table menu): shows the theme in use and the
// other one, and Select applies the other one for the rest of the run. The table
// draws the applied theme's felt and card backs.
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"
#include "shell/Theme.h"

#include <QVariantMap>
#include <array>
#include <functional>

namespace rummy {

class ThemeChanger : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ scalingEffect CONSTANT)
    Q_PROPERTY(QString CurrentTheme READ currentIcon NOTIFY previewChanged)
    Q_PROPERTY(QString SelectTheme READ selectIcon NOTIFY previewChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY previewChanged)
    Q_PROPERTY(QString selectName READ selectName NOTIFY previewChanged)
    Q_PROPERTY(QVariantMap currentLook READ currentLook NOTIFY previewChanged)
    Q_PROPERTY(QVariantMap selectLook READ selectLook NOTIFY previewChanged)
    Q_PROPERTY(QColor feltTop READ feltTop NOTIFY themeChanged)
    Q_PROPERTY(QColor feltBottom READ feltBottom NOTIFY themeChanged)
    Q_PROPERTY(QString cardBack READ cardBack NOTIFY themeChanged)
    Q_PROPERTY(bool fourColourDeck READ fourColourDeck WRITE setFourColourDeck NOTIFY deckChanged)
    Q_PROPERTY(bool largeIndex READ largeIndex WRITE setLargeIndex NOTIFY deckChanged)
    Q_PROPERTY(QString faceFolder READ faceFolder NOTIFY deckChanged)

public:
    explicit ThemeChanger(FrameLoop& loop, QObject* parent = nullptr);

    // Set by the app: the table menu's panel closed.
    std::function<void()> closed;

    static const std::array<Theme, 2>& Themes();
    QObject* scalingEffect() const { return m_scaling; }
    // The table background picture in use.
    QString TableImage() const { return m_tableImage; }
    int Selectindex() const { return m_select; }
    QString currentIcon() const { return Themes()[1 - m_select].Themeicon; }
    QString selectIcon() const { return Themes()[m_select].Themeicon; }
    QString currentName() const { return Themes()[1 - m_select].name; }
    QString selectName() const { return Themes()[m_select].name; }
    // A theme's felt and back for the preview: {top, bottom, back}.
    QVariantMap currentLook() const { return look(Themes()[1 - m_select]); }
    QVariantMap selectLook() const { return look(Themes()[m_select]); }
    QColor feltTop() const { return applied().feltTop; }
    QColor feltBottom() const { return applied().feltBottom; }
    QString cardBack() const { return applied().cardBack; }

    // The deck options, kept in the settings store: four suit colours (diamonds blue,
    // clubs green) and a larger corner index. They apply at once, to every card shown.
    bool fourColourDeck() const { return m_fourColour; }
    void setFourColourDeck(bool on);
    bool largeIndex() const { return m_largeIndex; }
    void setLargeIndex(bool on);
    // The folder of the suit faces under the face set: "", "four/", "large/" or "four-large/".
    QString faceFolder() const;

    Q_INVOKABLE void OnSelectTheme();
    Q_INVOKABLE void DisableThemeChnagePanelPanelView();
    Q_INVOKABLE void closeBtn();

signals:
    void previewChanged();
    void themeChanged();
    void deckChanged();

protected:
    void onShown() override;

private:
    const Theme& applied() const;
    static QVariantMap look(const Theme& theme);

    ScalingEffect* m_scaling;
    QString m_tableImage;
    int m_select = 1;
    bool m_fourColour = false;
    bool m_largeIndex = false;
};

} // namespace rummy
