#pragma once
// The table menu: sound and vibration switches, and the entries to the theme
// and problem-report panels (the panels themselves are screens of their own), and
// the "Group hints" switch of the own hand.
#include <QObject>
#include <QPointer>

namespace rummy {

class GroupHintsSwitch;
class TableAudioInterface;

class GameSettingMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY changed)
    Q_PROPERTY(bool vibrationOn READ vibrationOn NOTIFY changed)
    Q_PROPERTY(bool themePanelVisible READ themePanelVisible NOTIFY changed)
    Q_PROPERTY(bool reportPanelVisible READ reportPanelVisible NOTIFY changed)
    Q_PROPERTY(bool groupHintsAvailable READ groupHintsAvailable NOTIFY changed)
    Q_PROPERTY(bool groupHintsOn READ groupHintsOn NOTIFY changed)

public:
    explicit GameSettingMenu(QObject* parent = nullptr);

    bool isVisible() const { return m_visible; }
    bool soundOn() const { return m_sound; }
    bool vibrationOn() const { return m_vibration; }
    bool themePanelVisible() const { return m_theme; }
    bool reportPanelVisible() const { return m_report; }

    TableAudioInterface* audio = nullptr;
    // The own hand's hints, whose switch this menu holds; without them the switch hides.
    void setGroupHints(GroupHintsSwitch* hints);
    bool groupHintsAvailable() const;
    bool groupHintsOn() const;
    Q_INVOKABLE void setGroupHintsOn(bool on);

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void setSound(bool on);
    Q_INVOKABLE void setVibration(bool on);
    Q_INVOKABLE void ReportBtn();
    Q_INVOKABLE void ChangeThemeBtn();
    Q_INVOKABLE void closeReportPanel();
    Q_INVOKABLE void closeThemePanel();

signals:
    void changed();

private:
    bool m_visible = false;
    bool m_sound = true;
    bool m_vibration = true;
    bool m_theme = false;
    bool m_report = false;
    QPointer<GroupHintsSwitch> m_hints;
};

} // namespace rummy
