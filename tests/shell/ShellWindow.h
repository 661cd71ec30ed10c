#pragma once
// The real shell window offscreen (Shell.qml at 800x400 with a UI manager), recording
// the warnings it logs so that a test can ask for none.
#include "platform/QmlImports.h"
#include "platform/settings/MemorySettingsStore.h"
#include "shell/UIManager.h"
#include "tests/support/ManualFrames.h"
#include "tests/support/WarningCapture.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <gtest/gtest.h>

namespace rummy::test {

class ShellWindow : public ::testing::Test
{
protected:
    ManualFrames frames;
    MemorySettingsStore store;
    std::unique_ptr<WarningCapture> capture;
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<QQuickView> view;

    // `extra`: more initial properties of the shell; `qmlOnly`: keep only the warnings
    // of QML's own categories.
    void open(const QVariantMap& extra = {}, bool qmlOnly = true)
    {
        capture = std::make_unique<WarningCapture>(
            [qmlOnly](QtMsgType type, const QMessageLogContext& context, const QString& text) -> std::optional<QString> {
                if (type != QtWarningMsg || (qmlOnly && !WarningCapture::fromQml(context)))
                    return std::nullopt;
                return text;
            });
        SettingsStore::setInstance(&store);
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        view = std::make_unique<QQuickView>();
        addQmlImportPaths(*view->engine());
        view->resize(800, 400);
        QVariantMap properties = extra;
        properties.insert(QStringLiteral("manager"), QVariant::fromValue<QObject*>(ui.get()));
        view->setInitialProperties(properties);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml")));
        view->show();
    }
    void TearDown() override
    {
        view.reset();
        ui.reset();
        SettingsStore::setInstance(nullptr);
        capture.reset();
    }
    void settle(double seconds)
    {
        frames.advance(seconds);
        QCoreApplication::processEvents();
    }
    const QStringList& warnings() const { return capture->messages(); }
};

} // namespace rummy::test
