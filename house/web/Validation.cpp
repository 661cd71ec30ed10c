/*
 * Checks the shape of typed text, mostly with anchored patterns, and screens form fields for
 * length and control characters. The checks look at form alone: no number is looked up or verified
 * by checksum. fieldProblem picks its limits from the field's name and returns a sentence for the
 * player.
 */
#include "house/web/Validation.h"

#include <QByteArray>
#include <QRegularExpression>

namespace house::Validation {

namespace {
bool matches(const char* pattern, const QString& text)
{
    const QRegularExpression re(QString::fromLatin1(pattern));
    return re.match(text).hasMatch();
}
}  // namespace

bool isMobile(const QString& t) { return matches("^[6-9]\\d{9}$", t); }
bool isUserName(const QString& t) { return matches("^[A-Za-z0-9_.]{3,20}$", t); }
bool isPassword(const QString& t) { return t.size() >= 6 && t.size() <= 64; }
// The length is tested first, so the pattern never runs on text over 120 characters.
bool isEmail(const QString& t) { return t.size() <= 120 && matches("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$", t); }
bool isAadhaar(const QString& t) { return matches("^[2-9]\\d{11}$", t); }
bool isPan(const QString& t) { return matches("^[A-Z]{5}\\d{4}[A-Z]$", t); }
bool isIfsc(const QString& t) { return matches("^[A-Z]{4}0[A-Z0-9]{6}$", t); }
bool isAccountNumber(const QString& t) { return matches("^\\d{9,18}$", t); }
// Looks at the opening marker bytes and a minimum of five bytes; the picture itself is not
// decoded.
bool isJpeg(const QByteArray& b) { return b.size() > 4 && b.startsWith("\xFF\xD8\xFF"); }

namespace {

// Free text a player writes: line breaks and tabs allowed.
bool isMultiLine(const QString& name)
{
    return name == QLatin1String("message") || name == QLatin1String("comment") || name == QLatin1String("description");
}

// Names people are known by; shown to others, so kept short.
bool isPersonName(const QString& name)
{
    static const QStringList names{QStringLiteral("unique_name"),         QStringLiteral("username"),
                                   QStringLiteral("first_name"),          QStringLiteral("last_name"),
                                   QStringLiteral("name"),                QStringLiteral("account_holder_name"),
                                   QStringLiteral("bank_name"),           QStringLiteral("branch_name")};
    return names.contains(name);
}

// Turns a field name into words for a message: "first_name" becomes "first name".
QString shown(const QString& name)
{
    QString words = name;
    words.replace(QLatin1Char('_'), QLatin1Char(' '));
    return words.trimmed();
}

}  // namespace

QString fieldProblem(const QString& name, const QString& value)
{
    const bool multiLine = isMultiLine(name);
    // Multi-line fields get 2000, names 60 and all others 1000. The size counts UTF-16 units, so a
    // character outside the basic plane counts as two.
    const int cap = multiLine ? 2000 : isPersonName(name) ? 60 : 1000;
    if (value.size() > cap)
        return QStringLiteral("The %1 is too long: at most %2 characters, please.").arg(shown(name)).arg(cap);
    for (const QChar c : value) {
        const bool allowedBreak = multiLine && (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'));
        // Format characters are refused along with control characters because they are invisible
        // and can reorder the text around them. The allowed breaks are control characters too,
        // hence the exception.
        if ((c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) && !allowedBreak)
            return QStringLiteral("The %1 contains characters that are not allowed.").arg(shown(name));
    }
    return {};
}

}  // namespace house::Validation
