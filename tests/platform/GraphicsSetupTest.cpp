#include "platform/GraphicsSetup.h"

#include <QCoreApplication>
#include <QFile>
#include <QOpenGLContext>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Whether a GL driver (not the platform's thin GL dispatch libraries) is mapped
// into this process.
bool glDriverLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = maps.readAll();
    return all.contains("_mesa.so") || all.contains("_dri.so") || all.contains("libgallium") || all.contains("libLLVM");
}

} // namespace

// The tests' main sets up drawing as the app does, under the software renderer.
TEST(GraphicsSetup, TheSoftwareSceneLoadsNoGlUntilTheFirstWebPage)
{
    ASSERT_TRUE(GraphicsSetup::softwareScene());
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_FALSE(glDriverLoaded()) << "a GL driver was loaded with the application";
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), 1) << "small repaints wake no pool of threads";

    GraphicsSetup::beforeFirstWebPage();
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    ASSERT_NE(shared, nullptr) << "the web engine finds the context it shares";
    GraphicsSetup::beforeFirstWebPage();
    EXPECT_EQ(QOpenGLContext::globalShareContext(), shared) << "made once";
}
