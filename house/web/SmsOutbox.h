#pragma once
// Delivers one-time codes to a local file (DIR/sms-outbox.txt, owner-only), one line per
// message: "<UTC time> to +91<mobile>: <text>". The code never goes to the log.
#include <QString>

namespace house {

class SmsOutbox {
public:
    explicit SmsOutbox(QString path) : path_(std::move(path)) {}
    bool send(const QString& mobile, const QString& text);
    QString path() const { return path_; }

private:
    QString path_;
};

}  // namespace house
