#pragma once
// The fields of one web call, in the order they go out. A field may be absent
// (not merely empty): a form holding one is incomplete and is never sent.
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

namespace rummy {

class WebForm
{
public:
    struct Field
    {
        QString name;
        std::optional<QString> value;
    };
    struct Picture
    {
        QString name;
        QString fileName;
        QImage image;
    };

    WebForm() = default;
    WebForm(std::initializer_list<Field> fields) : m_fields(fields) {}

    WebForm& add(const QString& name, std::optional<QString> value);
    // Adds the field only when `value` is present (pictures and proofs that may be left out).
    WebForm& addIfPresent(const QString& name, const std::optional<QString>& value);
    // A JPEG file part; makes the form multipart.
    WebForm& addPicture(const QString& name, const QString& fileName, const QImage& image);

    bool isComplete() const;
    // The first absent field's name, empty when complete.
    QString firstAbsent() const;
    QStringList fieldNames() const;
    const QList<Field>& fields() const { return m_fields; }
    const QList<Picture>& pictures() const { return m_pictures; }

private:
    QList<Field> m_fields;
    QList<Picture> m_pictures;
};

} // namespace rummy
