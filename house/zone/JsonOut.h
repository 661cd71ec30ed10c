#pragma once
// A small append-only JSON writer. Snapshots go out on every table event, so they are
// written straight into bytes in the field order the client's records declare.
#include <QByteArray>
#include <QString>

namespace house {

class JsonOut {
public:
    JsonOut& beginObject();
    JsonOut& endObject();
    JsonOut& beginArray();
    JsonOut& endArray();
    JsonOut& key(const char* name);
    JsonOut& value(const QString& text);
    JsonOut& value(const char* text);
    JsonOut& value(bool flag);
    JsonOut& value(int number);
    JsonOut& value(qint64 number);
    JsonOut& valueDouble(double number);  // always with a fraction part: 10 -> 10.0
    JsonOut& null();
    JsonOut& raw(const QByteArray& json);  // an already written JSON value

    template <typename T>
    JsonOut& field(const char* name, const T& v) { return key(name).value(v); }
    JsonOut& fieldDouble(const char* name, double v) { return key(name).valueDouble(v); }

    const QByteArray& bytes() const { return out_; }
    QByteArray take() { return std::move(out_); }
    void reserve(qsizetype n) { out_.reserve(n); }

private:
    void appendEscaped(QByteArrayView utf8);
    void separate();
    QByteArray out_;
    bool needComma_ = false;
};

}  // namespace house
