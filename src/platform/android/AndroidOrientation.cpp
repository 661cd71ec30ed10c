#include "platform/android/AndroidOrientation.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>

namespace rummy::AndroidOrientation {

void request(bool landscape)
{
    // ActivityInfo.SCREEN_ORIENTATION_SENSOR_LANDSCAPE and SCREEN_ORIENTATION_PORTRAIT.
    constexpr jint kSensorLandscape = 6;
    constexpr jint kPortrait = 1;
    QJniObject activity(QNativeInterface::QAndroidApplication::context());
    // The context Qt gives an app is its activity; the call must run on the UI thread.
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([activity, landscape] {
        activity.callMethod<void>("setRequestedOrientation", "(I)V", landscape ? kSensorLandscape : kPortrait);
        QJniEnvironment env;
        if (env.checkAndClearExceptions())
            qCWarning(lcPlatform) << "the activity refused the requested orientation";
    });
}

} // namespace rummy::AndroidOrientation
