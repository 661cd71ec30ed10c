/*
 * Keeps settings in an owner-only INI file and routes the auth token through a vault when there is
 * one. The constructor prepares the file before QSettings opens it, then moves a token found there
 * into the vault. A token in the file takes precedence over the vault's on reading, so a
 * successful vault write must also remove the file's copy. save() writes to disk and sets the
 * permissions again, and the destructor calls it too.
 */
#include "platform/settings/IniSettingsStore.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace rummy {
namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the folder (user-only) and an empty user-only file before QSettings
// ever writes, so the values are never readable by others, not even briefly.
void prepareFile(const QString& path)
{
    const QFileInfo info(path);
    QDir dir = info.absoluteDir();
    if (!dir.exists()) {
        dir.mkpath(QStringLiteral("."));
        QFile::setPermissions(dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner);
    }
    if (!info.exists()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    // Runs for a file that already existed as well, tightening one left with wider permissions.
    QFile::setPermissions(path, kOwnerOnly);
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString& path, std::unique_ptr<SecretVault> vault)
    : m_path(path), m_vault(std::move(vault))
{
    prepareFile(m_path);
    m_ini = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    if (m_ini->status() != QSettings::NoError)
        qCWarning(lcPlatform) << "settings: cannot read" << m_path << "- starting empty";
    if (!m_vault)
        return;
    // A token left in the file by a run without keychain moves to the keychain.
    const QString key = QStringLiteral("auth_token");
    // The vault must accept the token before the file's copy goes. If it refuses, the token stays
    // in the file and getString() goes on finding it there.
    if (m_ini->contains(key) && m_vault->write(key, m_ini->value(key).toString())) {
        m_ini->remove(key);
        save();
    }
}

IniSettingsStore::~IniSettingsStore()
{
    save();
}

QString IniSettingsStore::defaultPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("settings.ini"));
}

bool IniSettingsStore::isSecretKey(const QString& key)
{
    return key == QLatin1String("auth_token");
}

void IniSettingsStore::setString(const QString& key, const QString& value)
{
    if (m_vault && isSecretKey(key)) {
        if (m_vault->write(key, value)) {
            m_ini->remove(key);
            m_token = value;
            m_tokenCached = true;
            return;
        }
        // The value goes to the file instead, which getString() checks first, so an older token in
        // the vault stays hidden. Clearing the flag makes a later vault read ask afresh.
        m_tokenCached = false;
        qCWarning(lcPlatform) << "settings: keychain refused" << key << "- keeping it in the user-only file";
    }
    m_ini->setValue(key, value);
}

std::optional<QString> IniSettingsStore::getString(const QString& key) const
{
    if (m_vault && isSecretKey(key) && !m_ini->contains(key)) {
        if (!m_tokenCached) {
            // A missing token is remembered too: the flag set with m_token empty means the vault
            // was asked and gave none.
            m_token = m_vault->read(key);
            m_tokenCached = true;
        }
        return m_token;
    }
    if (!m_ini->contains(key))
        return std::nullopt;
    return m_ini->value(key).toString();
}

void IniSettingsStore::setInt(const QString& key, int value)
{
    m_ini->setValue(key, value);
}

int IniSettingsStore::getInt(const QString& key, int fallback) const
{
    if (!m_ini->contains(key))
        return fallback;
    bool ok = false;
    // Parsed from text, so " 12 " gives 12, while "abc" or a number too large for int gives the
    // fallback.
    const int value = m_ini->value(key).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool IniSettingsStore::hasKey(const QString& key) const
{
    return getString(key).has_value();
}

void IniSettingsStore::deleteKey(const QString& key)
{
    if (m_vault && isSecretKey(key)) {
        m_vault->remove(key);
        m_token.reset();
        // Remembered as absent, so the next read does not ask the vault again.
        m_tokenCached = true;
    }
    m_ini->remove(key);
}

void IniSettingsStore::deleteAll()
{
    if (m_vault) {
        m_vault->remove(QStringLiteral("auth_token"));
        m_token.reset();
        m_tokenCached = true;
    }
    m_ini->clear();
}

void IniSettingsStore::save()
{
    m_ini->sync();
    // sync() may have put a new file in place of the old one, so the owner-only permissions are
    // set again afterwards.
    restrictFile();
    if (m_ini->status() != QSettings::NoError)
        qCWarning(lcPlatform) << "settings: cannot write" << m_path;
}

void IniSettingsStore::restrictFile() const
{
    if (QFileInfo::exists(m_path))
        QFile::setPermissions(m_path, kOwnerOnly);
}

} // namespace rummy
