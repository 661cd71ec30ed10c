#include "platform/android/AndroidGoogleSignIn.h"

#include <QCoreApplication>
#include <QHash>
#include <QJniEnvironment>
#include <QJniObject>
#include <QMutex>
#include <utility>

namespace rummy {

namespace {

constexpr char kBridge[] = "app/rummy/client/GoogleSignInBridge";

// Live layers by the request they wait on: an answer for a layer gone or a request
// replaced is dropped.
QMutex liveLock;
QHash<qint64, QPointer<AndroidGoogleSignIn>> live;
qint64 lastRequest = 0;

QString text(JNIEnv* env, jstring value)
{
    if (!value)
        return {};
    const char* utf = env->GetStringUTFChars(value, nullptr);
    const QString out = QString::fromUtf8(utf);
    env->ReleaseStringUTFChars(value, utf);
    return out;
}

// Java: static native void onResult(long request, int kind, String status, String message,
//                                   String name, String email, String idToken)
void JNICALL onResult(JNIEnv* env, jclass, jlong request, jint kind, jstring status, jstring message, jstring name,
                      jstring email, jstring idToken)
{
    GoogleResult result;
    result.kind = kind == 2 ? GoogleResult::Kind::Account
                            : kind == 0 ? GoogleResult::Kind::Cancelled : GoogleResult::Kind::Failed;
    result.statusCode = text(env, status);
    result.message = text(env, message);
    result.displayName = text(env, name);
    result.email = text(env, email);
    result.idToken = text(env, idToken);
    AndroidGoogleSignIn::deliver(qint64(request), result);
}

bool registerNatives()
{
    static const bool done = [] {
        QJniEnvironment env;
        const JNINativeMethod methods[] = {
            {"onResult",
             "(JILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             reinterpret_cast<void*>(onResult)},
        };
        return env.registerNativeMethods(kBridge, methods, 1);
    }();
    return done;
}

QJniObject activity() { return QJniObject(QNativeInterface::QAndroidApplication::context()); }

} // namespace

AndroidGoogleSignIn::AndroidGoogleSignIn(QObject* parent) : QObject(parent) {}

AndroidGoogleSignIn::~AndroidGoogleSignIn()
{
    QMutexLocker lock(&liveLock);
    live.remove(m_request);
}

void AndroidGoogleSignIn::signIn(const GoogleConfig& config, std::function<void(const GoogleResult&)> done)
{
    if (!registerNatives()) {
        done(GoogleResult{GoogleResult::Kind::Failed, QStringLiteral("DEVELOPER_ERROR"),
                          QStringLiteral("the sign-in bridge is missing from this build"), {}, {}, {}});
        return;
    }
    {
        QMutexLocker lock(&liveLock);
        live.remove(m_request);
        m_request = ++lastRequest;
        live.insert(m_request, this);
    }
    m_done = std::move(done);
    QJniObject::callStaticMethod<void>(kBridge, "signIn", "(Landroid/content/Context;Ljava/lang/String;J)V",
                                       activity().object(), QJniObject::fromString(config.webClientId).object<jstring>(),
                                       jlong(m_request));
}

void AndroidGoogleSignIn::deliver(qint64 request, const GoogleResult& result)
{
    QPointer<AndroidGoogleSignIn> layer;
    {
        QMutexLocker lock(&liveLock);
        layer = live.take(request);
    }
    if (!layer)
        return;
    // Back to the thread the layer lives on, where its caller asked.
    QMetaObject::invokeMethod(
        layer.data(),
        [layer, request, result] {
            if (!layer || layer->m_request != request)
                return;
            layer->m_request = 0;
            if (auto done = std::exchange(layer->m_done, nullptr))
                done(result);
        },
        Qt::QueuedConnection);
}

void AndroidGoogleSignIn::signOut()
{
    {
        QMutexLocker lock(&liveLock);
        live.remove(m_request);
    }
    m_request = 0;
    m_done = nullptr;
    if (registerNatives())
        QJniObject::callStaticMethod<void>(kBridge, "signOut", "(Landroid/content/Context;)V", activity().object());
}

// The credential manager keeps no grant to revoke on the device: forgetting the
// account's state is what a disconnect can do here.
void AndroidGoogleSignIn::disconnect() { signOut(); }

} // namespace rummy
