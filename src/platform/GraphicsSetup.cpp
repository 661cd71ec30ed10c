#include "platform/GraphicsSetup.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThreadPool>
#ifndef Q_OS_ANDROID
#include <QtGui/private/qopenglcontext_p.h>
#endif

namespace rummy {

bool GraphicsSetup::softwareScene()
{
    const QByteArray backend = qgetenv("QT_QUICK_BACKEND");
    return backend == "software" || backend == "softwarecontext";
}

void GraphicsSetup::beforeApplication()
{
    if (softwareScene()) {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        return;
    }
#ifndef Q_OS_ANDROID
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
}

void GraphicsSetup::beforeFirstWebPage()
{
#ifndef Q_OS_ANDROID
    if (qt_gl_global_share_context())
        return;
    // What the engine's own set-up checks for; the context below is what it uses.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Lives as long as the process: the engine uses it up to its own shutdown,
    // which comes after the application object's.
    static QOpenGLContext* context = nullptr;
    context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create())
        qCWarning(lcPlatform) << "no GL context for the web engine to share: it draws its pages in software";
    qt_gl_set_global_share_context(context);
#endif
}

} // namespace rummy
