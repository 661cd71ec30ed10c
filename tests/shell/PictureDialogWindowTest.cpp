// The gallery through the real shell window offscreen: its dialog is made only when a
// picture is first asked for, opens while the picker waits, and its answer reaches the
// picker; cancelling answers "nothing picked", and so does accepting with no file.
#include "platform/QmlImports.h"
#include "platform/device/DialogImagePicker.h"
#include "platform/settings/MemorySettingsStore.h"
#include "shell/UIManager.h"
#include "tests/support/ManualFrames.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    g_previous(type, context, message);
}

class PictureDialogWindow : public ::testing::Test
{
protected:
    test::ManualFrames frames;
    MemorySettingsStore store;
    std::unique_ptr<UIManager> ui;
    DialogImagePicker picker;
    std::unique_ptr<QQuickView> view;

    void SetUp() override
    {
        g_warnings.clear();
        g_previous = qInstallMessageHandler(recordWarnings);
        SettingsStore::setInstance(&store);
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        view = std::make_unique<QQuickView>();
        addQmlImportPaths(*view->engine());
        view->resize(800, 400);
        view->setInitialProperties({{"manager", QVariant::fromValue<QObject*>(ui.get())},
                                    {"imagePicker", QVariant::fromValue<QObject*>(&picker)}});
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml")));
        view->show();
    }
    void TearDown() override
    {
        view.reset();
        ui.reset();
        SettingsStore::setInstance(nullptr);
        qInstallMessageHandler(g_previous);
    }
    QObject* dialog() const { return view->rootObject()->findChild<QObject*>(QStringLiteral("pictureDialog")); }
};

TEST_F(PictureDialogWindow, IsMadeWhenAPictureIsAskedForAndAnswersThePicker)
{
    ASSERT_EQ(view->status(), QQuickView::Ready);
    EXPECT_FALSE(dialog()) << "no dialog before a picture is asked for";

    struct Answer
    {
        bool picked = false;
        QStringList paths;
        int count = 0;
    } answer;
    const auto record = [&](bool picked, const QStringList& paths) { answer = {picked, paths, answer.count + 1}; };
    picker.open(record);
    QCoreApplication::processEvents();
    QObject* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->property("visible").toBool());
    QMetaObject::invokeMethod(d, "reject");
    QCoreApplication::processEvents();
    EXPECT_EQ(answer.count, 1);
    EXPECT_FALSE(answer.picked);
    EXPECT_FALSE(picker.isOpen());

    // Asked again: the same dialog opens; its choice is the picker's answer.
    picker.open(record);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog(), d);
    EXPECT_TRUE(d->property("visible").toBool());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kyc-front.png"));
    QFile(file).open(QIODevice::WriteOnly);
    d->setProperty("currentFolder", QUrl::fromLocalFile(dir.path()));
    d->setProperty("selectedFile", QUrl::fromLocalFile(file));
    // The dialog's own choosing is its platform's: its answer, as it gives it.
    QMetaObject::invokeMethod(d, "accepted");
    QCoreApplication::processEvents();
    EXPECT_EQ(answer.count, 2);
    EXPECT_TRUE(answer.picked);
    EXPECT_EQ(answer.paths, QStringList{file});
    // Accepted with nothing chosen (a dialog may answer an empty address): nothing picked.
    picker.open(record);
    picker.chosen({QUrl()});
    EXPECT_EQ(answer.count, 3);
    EXPECT_FALSE(answer.picked);
    // The dialog's implementation loads whole (it needs the folder model module).
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
}

} // namespace
