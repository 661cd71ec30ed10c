/*
 * Appends JSON text to one byte buffer and places the commas itself. needComma_ tells whether the
 * next item follows a finished one: separate() writes the comma if so and sets the flag, while
 * opening a container or writing a key clears it. One flag serves every depth because closing a
 * container sets it, the container being a finished value of its parent. Nesting and key-value
 * pairing are not checked, so callers must keep them right.
 */
#include "JsonOut.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace house {

void JsonOut::separate()
{
    if (needComma_)
        out_.append(',');
    needComma_ = true;
}

JsonOut& JsonOut::beginObject()
{
    separate();
    out_.append('{');
    needComma_ = false;
    return *this;
}

JsonOut& JsonOut::endObject()
{
    out_.append('}');
    needComma_ = true;
    return *this;
}

JsonOut& JsonOut::beginArray()
{
    separate();
    out_.append('[');
    needComma_ = false;
    return *this;
}

JsonOut& JsonOut::endArray()
{
    out_.append(']');
    needComma_ = true;
    return *this;
}

// The name is written unescaped, so it must hold no quotes, backslashes or control characters.
JsonOut& JsonOut::key(const char* name)
{
    separate();
    out_.append('"').append(name).append("\":");
    needComma_ = false;
    return *this;
}

JsonOut& JsonOut::value(const QString& text)
{
    separate();
    out_.append('"');
    // Names, ids and states are nearly always plain ASCII: copied as they are, with no
    // conversion buffer, since every packet writes hundreds of them.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return u >= 0x20 && u < 0x80 && u != '"' && u != '\\';
    });
    if (plain) {
        const qsizetype at = out_.size();
        out_.resize(at + text.size());
        std::transform(text.cbegin(), text.cend(), out_.data() + at, [](QChar ch) { return char(ch.unicode()); });
    } else {
        appendEscaped(text.toUtf8());
    }
    out_.append('"');
    return *this;
}

JsonOut& JsonOut::value(const char* text)
{
    separate();
    out_.append('"');
    appendEscaped(QByteArrayView(text));
    out_.append('"');
    return *this;
}

// Bytes from 0x80 up pass through, which keeps UTF-8 sequences whole. The unsigned copy matters
// where char is signed, since those bytes would otherwise compare as below 0x20.
void JsonOut::appendEscaped(QByteArrayView utf8)
{
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out_.append("\\\""); break;
        case '\\': out_.append("\\\\"); break;
        case '\n': out_.append("\\n"); break;
        case '\r': out_.append("\\r"); break;
        case '\t': out_.append("\\t"); break;
        default:
            if (u < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                out_.append(buf);
            } else {
                out_.append(c);
            }
        }
    }
}

JsonOut& JsonOut::value(bool flag)
{
    separate();
    out_.append(flag ? "true" : "false");
    return *this;
}

JsonOut& JsonOut::value(int number) { return value(qint64(number)); }

JsonOut& JsonOut::value(qint64 number)
{
    separate();
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, number);
    out_.append(buf, res.ptr - buf);
    return *this;
}

JsonOut& JsonOut::valueDouble(double number)
{
    separate();
    // JSON has no infinity or NaN, so these become 0.0.
    if (!std::isfinite(number))
        number = 0.0;
    char buf[40];
    // Shortest text that reads back as the same number; 10 comes out as "10" and gets ".0" below,
    // while a form with an exponent is left alone.
    auto res = std::to_chars(buf, buf + sizeof buf, number);
    QByteArrayView text(buf, res.ptr - buf);
    out_.append(text);
    if (!text.contains('.') && !text.contains('e'))
        out_.append(".0");
    return *this;
}

JsonOut& JsonOut::null()
{
    separate();
    out_.append("null");
    return *this;
}

JsonOut& JsonOut::raw(const QByteArray& json)
{
    separate();
    out_.append(json);
    return *this;
}

}  // namespace house
