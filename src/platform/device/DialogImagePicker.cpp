/*
 * Holds the pending completion while a dialog is open; that completion being set is itself the
 * open state. chosen() and cancelled() both go through finish(), which closes and then answers.
 */
#include "platform/device/DialogImagePicker.h"

namespace rummy {

void DialogImagePicker::open(Done done)
{
    const bool was = isOpen();
    m_done = std::move(done);
    if (!was)
        emit openChanged();
}

void DialogImagePicker::chosen(const QList<QUrl>& files)
{
    QStringList paths;
    for (const QUrl& url : files)
        if (!url.isEmpty()) // accepted with nothing chosen
            paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    finish(!paths.isEmpty(), paths);
}

void DialogImagePicker::cancelled() { finish(false, {}); }

void DialogImagePicker::finish(bool picked, const QStringList& paths)
{
    // Cleared before the signal and the call, so listeners see it closed and the completion may
    // open the picker again.
    Done done = std::move(m_done);
    m_done = nullptr;
    emit openChanged();
    if (done)
        done(picked, paths);
}

} // namespace rummy
