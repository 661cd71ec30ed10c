/*
 * Stands in for the real screen services by keeping the names of showing screens in a set and
 * writing alerts to the table log. Exits, loaders and closing alerts do nothing.
 */
#pragma once
// The screens of a preview scene: only the game room shows, alerts go to the log.
#include "foundation/UiServices.h"
#include "platform/Logging.h"

#include <QSet>

namespace rummy {

class PreviewUiServices final : public UiServices
{
public:
    void showScreen(const QString& name) override { m_showing.insert(name); }
    void hideScreen(const QString& name) override { m_showing.remove(name); }
    bool isScreenShowing(const QString& name) const override { return m_showing.contains(name); }
    void playExit(const QString&) override {}
    void showAlert(const QString& message) override { qCInfo(lcTable) << "preview alert:" << message; }
    // Neither action is called, so code that waits for a button of this alert does not go on.
    void showAlert(const QString& message, Action, const QString&, Action, const QString&) override
    {
        qCInfo(lcTable) << "preview alert:" << message;
    }
    void closeAlert() override {}
    bool isAlertShowing() const override { return false; }
    void showLoader(const QString&) override {}
    void hideLoader() override {}
    bool isLoaderShowing() const override { return false; }

private:
    // The game room is in the set from the start, so the check in TableHeader::setVisible finds it
    // showing.
    QSet<QString> m_showing{Screens::gameRoom};
};

} // namespace rummy
