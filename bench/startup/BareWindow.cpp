// The yardstick: a bare Qt Quick window with one rectangle and one text,
// written to a PNG after its first rendered frame, as rummy --screenshot does.
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/bare.png");
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 720);
    view.setSource(QUrl(QStringLiteral("data:text/plain,")));
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nRectangle { color: \"#0e5a38\"; Text { anchors.centerIn: parent; text: \"RUMMY\"; "
                      "font.pixelSize: 48; color: \"gold\" } }",
                      QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    root->setParentItem(view.contentItem());
    root->setSize(QSizeF(1280, 720));
    view.show();
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&] {
        view.grabWindow().save(out, "PNG");
        app.quit();
    }, Qt::SingleShotConnection);
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    return app.exec();
}
