/*
 * Collects a call's fields and pictures in two lists, each in the order added, and finds the first
 * one without a value. The add methods return the form itself so calls can be chained.
 */
#include "webapi/WebForm.h"

namespace rummy {

WebForm& WebForm::add(const QString& name, std::optional<QString> value)
{
    m_fields.append({name, std::move(value)});
    return *this;
}

WebForm& WebForm::addIfPresent(const QString& name, const std::optional<QString>& value)
{
    if (value)
        m_fields.append({name, value});
    return *this;
}

WebForm& WebForm::addPicture(const QString& name, const QString& fileName, const QImage& image)
{
    m_pictures.append({name, fileName, image});
    return *this;
}

bool WebForm::isComplete() const
{
    // Judged by the returned name, so each entry needs a non-empty name.
    return firstAbsent().isEmpty();
}

QString WebForm::firstAbsent() const
{
    // Fields are searched before pictures; an empty text counts as present.
    for (const auto& f : m_fields) {
        if (!f.value)
            return f.name;
    }
    for (const auto& p : m_pictures) {
        if (p.image.isNull())
            return p.name;
    }
    return {};
}

QStringList WebForm::fieldNames() const
{
    QStringList names;
    for (const auto& f : m_fields)
        names << f.name;
    for (const auto& p : m_pictures)
        names << p.name;
    return names;
}

} // namespace rummy
