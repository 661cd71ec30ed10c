#pragma once
// One slice of the fortune wheel: where it starts on the disc, its prize (whole
// coins written in decimal) and its colour.
#include <QColor>
#include <QString>

namespace rummy {

struct SliceProperties
{
    double ZAngle = 0;
    QString Prizetext;
    QColor SliceColor;
};

} // namespace rummy
