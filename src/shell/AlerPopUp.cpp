/*
 * Runs the alert through showing, closing and hidden. ShowView stores the texts and callbacks,
 * show() raises the pop-up and starts the delayed entry, and a press fixes the answer and starts
 * close(), which runs the chosen action at the end. m_showing and m_closing together decide
 * whether a press counts. m_showingId grows with each showing, so a close that finishes late can
 * tell that a newer alert has taken over.
 */
#include "shell/AlerPopUp.h"

#include "platform/Logging.h"
#include "shell/AudioController.h"

namespace rummy {

namespace {
const QString kOk = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Ok"));
const QColor kBackdrop(0, 0, 0, 150);
} // namespace

AlerPopUp::AlerPopUp(FrameLoop& loop, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_scaling(loop, 1.0, this)
    , m_fading(loop, kBackdrop, this)
{
    // The getters pass the stored texts through LanguageChoice::shown at each read, so this signal
    // is enough to refresh an open alert.
    connect(&LanguageChoice::instance(), &LanguageChoice::changed, this, &AlerPopUp::contentChanged);
}

void AlerPopUp::ShowView(const QString& message)
{
    m_standing = false;
    // Without clearing both, "Ok" on a plain message would run the action of the alert before it.
    m_acceptCallback = nullptr;
    m_rejectCallback = nullptr;
    m_description = message;
    m_rejectVisible = false;
    m_acceptCaption = kOk;
    m_rejectCaption.clear();
    emit contentChanged();
    show();
}

void AlerPopUp::ShowView(const QString& message, Action acceptCallback, const QString& acceptBtnTitle,
                         Action rejectCallback, const QString& rejectBtnTitle)
{
    m_standing = false;
    m_description = message;
    m_acceptCaption = acceptBtnTitle.isEmpty() ? kOk : acceptBtnTitle;
    m_acceptCallback = std::move(acceptCallback);
    m_rejectCallback = std::move(rejectCallback);
    // The callback decides whether the reject button shows; a title without a callback is dropped.
    m_rejectVisible = bool(m_rejectCallback);
    m_rejectCaption = m_rejectVisible ? rejectBtnTitle : QString();
    emit contentChanged();
    show();
}

void AlerPopUp::show()
{
    qCInfo(lcShell).noquote() << "alert:" << m_description;
    m_isAccepted = false;
    // Taken before the flags change. An alert that is still closing counts as not shown, so its
    // replacement plays the entry again.
    const bool wasShown = m_showing && !m_closing;
    ++m_showingId;
    m_showing = true;
    m_closing = false;
    emit showingChanged();
    // Already on screen: the new message replaces the old one in place.
    if (!wasShown)
        m_entry = m_loop.start(entry(this));
}

Task AlerPopUp::entry(AlerPopUp* self)
{
    co_await seconds(startDelay);
    if (AudioController* audio = AudioController::instance())
        audio->PlayPopUpAlert();
    self->m_fading.ChangeColor();
    self->m_scaling.EntryEffect();
}

void AlerPopUp::ShowStandingView(const QString& message, Action acceptCallback, const QString& acceptBtnTitle,
                                 Action rejectCallback, const QString& rejectBtnTitle)
{
    ShowView(message, std::move(acceptCallback), acceptBtnTitle, std::move(rejectCallback), rejectBtnTitle);
    // Has to follow ShowView, which clears the flag.
    m_standing = true;
}

void AlerPopUp::OnAccept()
{
    press(true);
}

void AlerPopUp::OnReject()
{
    press(false);
}

void AlerPopUp::press(bool accepted)
{
    if (!m_showing || m_closing)
        return;
    m_isAccepted = accepted;
    DisableVerificationPanel();
}

// When called without a press, m_isAccepted is still false from show(), so the reject action runs
// if there is one.
void AlerPopUp::DisableVerificationPanel()
{
    if (!m_showing || m_closing)
        return;
    m_closing = true;
    emit showingChanged();
    // A press within the start delay would otherwise be followed by the alert sound and the entry
    // effects during the exit.
    m_entry.stop();
    // The action is fixed now: a later alert may replace the callbacks meanwhile.
    Action chosen = m_isAccepted ? m_acceptCallback : m_rejectCallback;
    // Only finished closes are dropped. One still running must stay, because its action is yet to
    // come and closes of successive alerts can overlap.
    m_closes.erase(std::remove_if(m_closes.begin(), m_closes.end(), [](const ScopedTask& t) { return !t.running(); }),
                   m_closes.end());
    m_closes.emplace_back(m_loop.start(close(this, m_showingId, std::move(chosen))));
}

// Takes the id and action by value, since the members may change during the wait. If showing 1 is
// closing when showing 2 begins, 1 no longer equals m_showingId, so the flags stay as showing 2
// set them.
Task AlerPopUp::close(AlerPopUp* self, quint64 showingId, Action chosen)
{
    self->m_fading.SetInitialColor();
    self->m_scaling.ExitEffect();
    co_await seconds(disableDelay);
    // A newer alert took the pop-up over: it stays; this showing's action still runs.
    if (self->m_showingId == showingId) {
        self->m_showing = false;
        self->m_closing = false;
        emit self->showingChanged();
    }
    if (chosen)
        chosen();
}

} // namespace rummy
