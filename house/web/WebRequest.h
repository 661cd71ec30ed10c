#pragma once
// One request as the handlers see it: method, decoded path (without the leading '/'),
// query, headers, and the parsed form.
#include "house/web/FormParser.h"

#include <QHostAddress>
#include <QUrlQuery>
#include <optional>

namespace house {

class WebRequest {
public:
    QByteArray method;  // "GET", "POST", ...
    QString path;       // "api/login", "api/report_a_problem " (decoded)
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QHostAddress remote;
    bool formOk = true;  // false: the body could not be read as a form
    ParsedForm form;

    QByteArray header(const QByteArray& name) const;
    bool has(const QString& field) const;
    // The first field of that name; nullopt when absent.
    std::optional<QString> field(const QString& name) const;
    QString value(const QString& name) const { return field(name).value_or(QString()); }
    const UploadedFile* file(const QString& field) const;
};

}  // namespace house
