#pragma once
// What the number and code fields keep of what is typed, and how a mobile number is
// shown: grouped 5 + 5 as people read it ("98765 43210").
#include <QString>

namespace rummy::MobileNumberText {

inline QString digits(const QString& text, int most)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit() && out.size() < most)
            out += c;
    return out;
}

inline QString grouped(const QString& digits)
{
    return digits.size() > 5 ? digits.left(5) + QLatin1Char(' ') + digits.mid(5) : digits;
}

} // namespace rummy::MobileNumberText
