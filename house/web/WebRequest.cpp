/*
 * Finds headers, form fields and uploads by linear search; the first match wins, so a repeated
 * name yields its earliest value.
 */
#include "house/web/WebRequest.h"

namespace house {

QByteArray WebRequest::header(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

bool WebRequest::has(const QString& name) const { return field(name).has_value(); }

std::optional<QString> WebRequest::field(const QString& name) const
{
    for (const FormField& f : form.fields)
        if (f.name == name) return f.value;
    return std::nullopt;
}

// The pointer aims into form.files, so it must not outlive the request.
const UploadedFile* WebRequest::file(const QString& name) const
{
    for (const UploadedFile& f : form.files)
        if (f.field == name) return &f;
    return nullptr;
}

}  // namespace house
