/*
 * Hands each request to one process-wide listener, synchronously, inside the caller's record call.
 */
#include "foundation/RequestJournal.h"

#include "foundation/UiServices.h"

namespace rummy {

namespace {
RequestJournal::Listener& listener()
{
    static RequestJournal::Listener l;
    return l;
}
} // namespace

void RequestJournal::record(const QString& channel, const QString& name)
{
    // Calling an empty std::function would throw, so without a listener the request is dropped
    // here.
    if (!listener())
        return;
    UiServices* ui = UiServices::instance();
    listener()(Entry{channel, name, ui ? ui->inputOwner() : QString()});
}

void RequestJournal::setListener(Listener l) { listener() = std::move(l); }

} // namespace rummy
