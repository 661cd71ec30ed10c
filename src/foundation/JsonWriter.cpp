// Compact JSON text for the record writer.
#include "foundation/Record.h"

#include <charconv>
#include <cmath>

namespace rummy::json::detail {

namespace {

void appendEscapedByte(std::string& out, char ch)
{
    static const char hex[] = "0123456789abcdef";
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
    case '"': out.append("\\\"", 2); break;
    case '\\': out.append("\\\\", 2); break;
    case '\n': out.append("\\n", 2); break;
    case '\r': out.append("\\r", 2); break;
    case '\t': out.append("\\t", 2); break;
    case '\b': out.append("\\b", 2); break;
    case '\f': out.append("\\f", 2); break;
    default:
        if (c < 0x20) {
            const char esc[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            out.append(esc, 6);
        } else {
            out.push_back(ch);
        }
    }
}

} // namespace

void writeString(std::string& out, QStringView s)
{
    out.reserve(out.size() + std::size_t(s.size()) + 2);
    out.push_back('"');
    // Wire texts are nearly always ASCII: copy those units straight through.
    qsizetype i = 0;
    for (; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u >= 0x80)
            break;
        if (u < 0x20 || u == '"' || u == '\\')
            appendEscapedByte(out, char(u));
        else
            out.push_back(char(u));
    }
    if (i < s.size()) {
        const QByteArray rest = s.mid(i).toUtf8();
        for (char ch : rest)
            appendEscapedByte(out, ch);
    }
    out.push_back('"');
}

void writeDouble(std::string& out, double d)
{
    if (!std::isfinite(d)) {
        out.append("null"); // JSON has no NaN or infinity
        return;
    }
    char buf[32];
    // Shortest form that reads back exactly; a huge whole number goes in
    // exponent form, or readers would take it for an over-long integer.
    const bool huge = std::fabs(d) >= 1e15;
    const auto res = huge ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific)
                          : std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, std::size_t(res.ptr - buf));
}

void writeInt(std::string& out, qint64 i)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, i);
    out.append(buf, std::size_t(res.ptr - buf));
}

} // namespace rummy::json::detail
