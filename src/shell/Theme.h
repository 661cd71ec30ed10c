#pragma once
// One table theme: its preview icon, its table background (named, for the
// preview's comparison), the felt's colours and the card back.
#include <QColor>
#include <QString>

namespace rummy {

struct Theme
{
    QString name;
    QString Themeicon;     // preview picture name
    QString ThemeTableBg;  // table background picture name
    QColor feltTop, feltBottom;
    QString cardBack;      // face name of the backs
};

} // namespace rummy
