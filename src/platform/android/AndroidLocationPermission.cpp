/*
 * Checks and requests the location permission and opens the app's settings page, working through
 * Qt's permission futures and JNI calls on the activity. A request ends in one of three answers. A
 * refusal is sorted by asking the activity whether a rationale should be shown, which is
 * meaningful only once the dialog has been answered.
 */
#include "platform/android/AndroidLocationPermission.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>
#include <QtCore/private/qandroidextras_p.h>

namespace rummy {

namespace {

QJniObject activity() { return QJniObject(QNativeInterface::QAndroidApplication::context()); }

// After a refusal, the system stops offering the dialog once the player ticked
// "don't ask again": it then no longer asks the app to explain why.
bool willAskAgain()
{
    // The system also says false before the first request, so call this only after a refusal.
    const QJniObject name = QJniObject::fromString(AndroidLocationPermission::permission);
    return activity().callMethod<jboolean>("shouldShowRequestPermissionRationale", "(Ljava/lang/String;)Z",
                                           name.object<jstring>());
}

} // namespace

bool AndroidLocationPermission::granted() const
{
    // Checking shows no dialog; result() waits for the future to finish.
    return QtAndroidPrivate::checkPermission(permission).result() == QtAndroidPrivate::Authorized;
}

void AndroidLocationPermission::request(QObject* context, std::function<void(LocationService::Answer)> answer)
{
    // Passing the context runs the continuation on its thread; if the context is destroyed first,
    // the answer is never called.
    QtAndroidPrivate::requestPermission(permission).then(context, [answer = std::move(answer)](QtAndroidPrivate::PermissionResult r) {
        if (r == QtAndroidPrivate::Authorized)
            answer(LocationService::Answer::Granted);
        else
            answer(willAskAgain() ? LocationService::Answer::Denied : LocationService::Answer::DeniedDontAskAgain);
    });
}

void AndroidLocationPermission::openAppSettings()
{
    const QJniObject context = activity();
    const QJniObject packageName = context.callObjectMethod<jstring>("getPackageName");
    // The page finds its app by this URI: a package named com.example.game gives
    // "package:com.example.game". The last argument, the fragment, stays null.
    const QJniObject uri = QJniObject::callStaticObjectMethod(
        "android/net/Uri", "fromParts", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Landroid/net/Uri;",
        QJniObject::fromString(QStringLiteral("package")).object<jstring>(), packageName.object<jstring>(), nullptr);
    QJniObject intent("android/content/Intent", "(Ljava/lang/String;Landroid/net/Uri;)V",
                      QJniObject::fromString(QStringLiteral("android.settings.APPLICATION_DETAILS_SETTINGS")).object<jstring>(),
                      uri.object());
    intent.callObjectMethod("addCategory", "(Ljava/lang/String;)Landroid/content/Intent;",
                            QJniObject::fromString(QStringLiteral("android.intent.category.DEFAULT")).object<jstring>());
    constexpr jint kNewTask = 0x10000000;
    // Opens the page in a task of its own; addFlags changes the intent in place, so its return
    // value can be dropped.
    intent.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", kNewTask);
    context.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", intent.object());
    QJniEnvironment env;
    if (env.checkAndClearExceptions())
        qCWarning(lcPlatform) << "the app's settings page could not be opened";
}

} // namespace rummy
