#pragma once
// What the number and code fields keep of what is typed, and how a mobile number is
// shown: grouped 5 + 5 as people read it ("98765 43210").
//
// A mobile number is taken as people in India write or paste it: spaces, dashes and
// brackets go, then a leading +91, 91 or 0; what is left must be ten digits. Anything
// else is refused with a line for the screen, before a request is sent.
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

// The longest text a number field keeps ("+91 (98765) 43-210" and the like fit).
inline constexpr int fieldLength = 24;

inline const QString noNumber = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter your mobile number."));
inline const QString notTenDigits = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter a 10-digit mobile number."));
inline const QString notIndian = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Only Indian (+91) mobile numbers can be used."));

struct Reading
{
    QString number;  // ten digits, or empty when refused
    QString problem; // the line to show when refused
};

inline Reading read(const QString& typed)
{
    QString kept;
    for (const QChar c : typed.trimmed())
        if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('(') && c != QLatin1Char(')'))
            kept += c;
    if (kept.isEmpty())
        return {{}, noNumber};
    if (kept.startsWith(QLatin1Char('+'))) {
        if (!kept.startsWith(QLatin1String("+91")))
            return {{}, notIndian};
        kept = kept.mid(3);
    } else if (kept.size() == 12 && kept.startsWith(QLatin1String("91"))) {
        kept = kept.mid(2);
    } else if (kept.size() == 11 && kept.startsWith(QLatin1Char('0'))) {
        kept = kept.mid(1);
    }
    if (kept.size() != 10)
        return {{}, notTenDigits};
    for (const QChar c : kept)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {{}, notTenDigits};
    return {kept, {}};
}

} // namespace rummy::MobileNumberText
