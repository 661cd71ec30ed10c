/*
 * Sends text to other apps by building an ACTION_SEND intent over JNI, wrapping it in a chooser
 * and starting that from the application context. Both shareText() overloads end in the
 * three-argument one. Each path that returns false has first put the text on the clipboard, so a
 * caller can then report it as copied.
 */
#include "platform/android/AndroidShareSheet.h"

#include "platform/Logging.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJniEnvironment>
#include <QJniObject>

namespace rummy {

namespace {

// The returned object owns the Java reference; used as a temporary, it lives until the end of the
// JNI call it is passed to.
QJniObject jstr(const QString& text) { return QJniObject::fromString(text); }

} // namespace

void AndroidShareSheet::copyText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// The empty subject adds no extra, and the chooser gets an empty title.
bool AndroidShareSheet::shareText(const QString& text) { return shareText(text, {}, {}); }

bool AndroidShareSheet::shareText(const QString& text, const QString& subject, const QString& chooserTitle)
{
    const QJniObject context(QNativeInterface::QAndroidApplication::context());
    const QJniObject action = QJniObject::getStaticObjectField<jstring>("android/content/Intent", "ACTION_SEND");
    const QJniObject extraText = QJniObject::getStaticObjectField<jstring>("android/content/Intent", "EXTRA_TEXT");
    const QJniObject extraSubject = QJniObject::getStaticObjectField<jstring>("android/content/Intent", "EXTRA_SUBJECT");
    // Without a context nothing can be started, and without the action string there is no intent
    // to build.
    if (!context.isValid() || !action.isValid()) {
        copyText(text);
        return false;
    }
    QJniObject intent("android/content/Intent", "(Ljava/lang/String;)V", action.object<jstring>());
    intent.callObjectMethod("setType", "(Ljava/lang/String;)Landroid/content/Intent;", jstr(QStringLiteral("text/plain")).object<jstring>());
    // putExtra is overloaded in Java; the signature selects the version taking two strings.
    intent.callObjectMethod("putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                            extraText.object<jstring>(), jstr(text).object<jstring>());
    if (!subject.isEmpty())
        intent.callObjectMethod("putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                                extraSubject.object<jstring>(), jstr(subject).object<jstring>());
    QJniObject chooser = QJniObject::callStaticObjectMethod(
        "android/content/Intent", "createChooser", "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
        intent.object(), jstr(chooserTitle).object<jstring>());
    // Started from the application context, the chooser needs a task of its own.
    constexpr jint kNewTask = 0x10000000;
    // The flag goes on the chooser, since that is the intent being started. addFlags changes the
    // intent in place, so its result is not needed.
    chooser.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", kNewTask);
    context.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", chooser.object());
    QJniEnvironment env;
    if (env.checkAndClearExceptions()) {
        qCWarning(lcPlatform) << "no chooser took the shared text; copied instead";
        copyText(text);
        return false;
    }
    // True means the chooser was requested, not that the user sent anything.
    return true;
}

} // namespace rummy
