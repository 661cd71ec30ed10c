#pragma once
// The gallery as the window's file dialog: asks the scene to open its picture
// dialog (JPEG and PNG), which answers with chosen() or cancelled(). On a phone
// the same dialog is the system's picture picker.
#include "platform/device/ImagePicker.h"

#include <QList>
#include <QObject>
#include <QUrl>

namespace rummy {

class DialogImagePicker : public QObject, public ImagePicker
{
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    explicit DialogImagePicker(QObject* parent = nullptr) : QObject(parent) {}

    void open(Done done) override;
    bool isOpen() const { return bool(m_done); }

    Q_INVOKABLE void chosen(const QList<QUrl>& files);
    Q_INVOKABLE void cancelled();

signals:
    void openChanged();

private:
    void finish(bool picked, const QStringList& paths);

    Done m_done;
};

} // namespace rummy
