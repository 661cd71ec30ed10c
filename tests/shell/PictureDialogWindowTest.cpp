// The gallery through the real shell window offscreen: its dialog is made only when a
// picture is first asked for, opens while the picker waits, and its answer reaches the
// picker; cancelling answers "nothing picked", and so does accepting with no file.
#include "ShellWindow.h"
#include "platform/device/DialogImagePicker.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

using namespace rummy;

namespace {

class PictureDialogWindow : public test::ShellWindow
{
protected:
    DialogImagePicker picker;

    // Every warning counts here: the dialog's implementation failing to load is one.
    void SetUp() override { open({{QStringLiteral("imagePicker"), QVariant::fromValue<QObject*>(&picker)}}, false); }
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
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

} // namespace
