/*
 * Holds the state of the table menu and its two panels, and passes the sound, vibration and hint
 * choices on to the objects that carry them out. Every change is announced through the one
 * changed() signal.
 */
#include "table/GameSettingMenu.h"

#include "table/GroupHintsSwitch.h"
#include "table/TableAudioInterface.h"

namespace rummy {

GameSettingMenu::GameSettingMenu(QObject* parent) : QObject(parent) {}

void GameSettingMenu::setGroupHints(GroupHintsSwitch* hints)
{
    // Without this the former switch would go on raising changed() here.
    if (m_hints)
        disconnect(m_hints, nullptr, this, nullptr);
    m_hints = hints;
    if (hints)
        connect(hints, &GroupHintsSwitch::enabledChanged, this, &GameSettingMenu::changed);
    emit changed();
}

bool GameSettingMenu::groupHintsAvailable() const
{
    // The QPointer turns null when the switch is destroyed, so the entry then counts as
    // unavailable.
    return !m_hints.isNull();
}

bool GameSettingMenu::groupHintsOn() const
{
    return m_hints && m_hints->enabled();
}

void GameSettingMenu::setGroupHintsOn(bool on)
{
    // No signal is sent here; it comes through the enabledChanged connection.
    if (m_hints)
        m_hints->setEnabled(on);
}

void GameSettingMenu::toggle()
{
    if (m_visible) {
        hide();
        return;
    }
    m_visible = true;
    emit changed();
}

void GameSettingMenu::hide()
{
    // A panel can be open while the menu is not, so all three flags are tested.
    if (!m_visible && !m_theme && !m_report)
        return;
    // An open panel closes with its menu.
    m_visible = false;
    m_theme = false;
    m_report = false;
    emit changed();
}

void GameSettingMenu::setSound(bool on)
{
    // The choice is kept even with no audio attached.
    m_sound = on;
    if (audio)
        on ? audio->SoundOn() : audio->SoundOff();
    emit changed();
}

void GameSettingMenu::setVibration(bool on)
{
    m_vibration = on;
    if (audio)
        audio->setVibrate(on);
    emit changed();
}

void GameSettingMenu::ReportBtn()
{
    // Opening one panel closes the other, so they are never both open.
    m_theme = false;
    m_report = true;
    emit changed();
}

void GameSettingMenu::ChangeThemeBtn()
{
    m_report = false;
    m_theme = true;
    emit changed();
}

void GameSettingMenu::closeReportPanel()
{
    if (!m_report)
        return;
    m_report = false;
    emit changed();
}

void GameSettingMenu::closeThemePanel()
{
    if (!m_theme)
        return;
    m_theme = false;
    emit changed();
}

} // namespace rummy
