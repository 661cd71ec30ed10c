#pragma once
// The language the app speaks: English (the texts as written in the source) or
// Hindi (the translation built from i18n/). The choice is kept in the settings
// file; with none stored the system language decides. Changing it swaps the
// translator at once, asks QML to re-read every qsTr text, and emits `changed`
// so C++ objects re-emit the texts they hold (those are kept in English and
// translated when read, see `shown`; the source marks them with
// QT_TRANSLATE_NOOP("Texts", ...) so lupdate collects them).
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <QVariantList>
#include <functional>

namespace rummy {

class SettingsStore;

class LanguageChoice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QVariantList options READ options CONSTANT)

public:
    static inline const QString settingKey = QStringLiteral("language");
    static inline const QString english = QStringLiteral("en");
    static inline const QString hindi = QStringLiteral("hi");

    // One per process, never replaced, so every object may connect to it at any time.
    static LanguageChoice& instance();

    // The code a system locale maps to: Hindi for Hindi, English for anything else.
    static QString codeFor(const QLocale& locale);
    // The stored choice, or the system's language when none is stored.
    void start(SettingsStore& store, const QLocale& system = QLocale::system());
    // A player's choice: applied now and stored.
    Q_INVOKABLE void choose(const QString& code);
    // Applied without storing (previews, tests). Unknown codes fall back to English.
    void apply(const QString& code);
    // A player's choice is written again (a logout empties the settings file); a
    // language that only follows the system stays unstored.
    void storeAgain();

    QString code() const { return m_code; }
    QLocale locale() const;
    QVariantList options() const;

    // A text kept in English by C++, in the chosen language (unknown texts, the
    // server's among them, come back as they are).
    static QString shown(const QString& english);

    // The app's QML engine re-reads its qsTr bindings (QQmlEngine::retranslate).
    std::function<void()> retranslate;

signals:
    void changed();

private:
    LanguageChoice() = default;
    static void loadFonts();

    SettingsStore* m_store = nullptr;
    QTranslator m_translator;
    bool m_installed = false;
    bool m_chosen = false; // by the player, so stored
    QString m_code = english;
};

} // namespace rummy

