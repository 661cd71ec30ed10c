#include "platform/settings/IniSettingsStore.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace rummy {
namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QString kToken = QStringLiteral("auth_token");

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
    // The vault's answers come while this store lives: the vault goes with it.
    m_vault->read(kToken, [this](const SecretVault::ReadAnswer& answer) { tokenRead(answer); });
}

IniSettingsStore::~IniSettingsStore()
{
    // A token whose write the keychain has not answered yet would be lost with the
    // vault: the file keeps it, and the next start moves it to the keychain.
    if (usesVault() && m_unsettled && m_token)
        m_ini->setValue(kToken, *m_token);
    save();
}

void IniSettingsStore::keepInFile()
{
    m_unsettled = false;
    if (m_token)
        m_ini->setValue(kToken, *m_token);
    else
        m_ini->remove(kToken);
    save();
}

void IniSettingsStore::tokenRead(const SecretVault::ReadAnswer& answer)
{
    if (!answer.usable) {
        qCInfo(lcPlatform) << "settings: no keychain; the auth token stays in the user-only settings file";
        // A token set while the keychain was asked goes to the file now.
        const bool unsettled = m_unsettled;
        if (m_tokenLoaded)
            keepInFile();
        m_vaultUsable = false;
        if (unsettled && secretWritten)
            secretWritten(kToken, false);
        return;
    }
    if (m_tokenLoaded)
        return; // a token set (or a logout) meanwhile is newer than the one read
    // A token left in the file by a run without keychain moves to the keychain.
    if (m_ini->contains(kToken)) {
        setString(kToken, m_ini->value(kToken).toString());
        return;
    }
    m_token = answer.value;
    m_tokenLoaded = true;
}

void IniSettingsStore::tokenWritten(const QString& value, bool stored)
{
    // Only the token still held counts: a later one, or a logout, has overtaken this write.
    if (!usesVault() || !m_tokenLoaded || m_token != value)
        return;
    m_unsettled = false;
    if (!stored) {
        qCWarning(lcPlatform) << "settings: keychain did not keep" << kToken << "- keeping it in the user-only file";
        keepInFile();
    } else if (m_ini->contains(kToken)) {
        m_ini->remove(kToken);
        save();
    }
    if (secretWritten)
        secretWritten(kToken, stored);
}

QString IniSettingsStore::defaultPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("settings.ini"));
}

bool IniSettingsStore::isSecretKey(const QString& key)
{
    return key == kToken;
}

void IniSettingsStore::setString(const QString& key, const QString& value)
{
    if (usesVault() && isSecretKey(key)) {
        // Held at once; where it is kept is settled when the keychain answers.
        m_token = value;
        m_tokenLoaded = true;
        m_unsettled = true;
        m_vault->write(key, value, [this, value](bool stored) { tokenWritten(value, stored); });
        return;
    }
    m_ini->setValue(key, value);
}

std::optional<QString> IniSettingsStore::getString(const QString& key) const
{
    if (usesVault() && isSecretKey(key)) {
        if (m_tokenLoaded)
            return m_token;
        // Until the keychain answers: a token a run without keychain left in the file.
        if (!m_ini->contains(key))
            return std::nullopt;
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
    if (usesVault() && isSecretKey(key)) {
        m_vault->remove(key);
        m_token.reset();
        m_tokenLoaded = true;
        m_unsettled = false;
    }
    m_ini->remove(key);
}

void IniSettingsStore::deleteAll()
{
    if (usesVault()) {
        m_vault->remove(kToken);
        m_token.reset();
        m_tokenLoaded = true;
        m_unsettled = false;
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
