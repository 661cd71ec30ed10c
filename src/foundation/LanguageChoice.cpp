/*
 * Keeps the app in English or Hindi and switches what depends on that choice together. start() and
 * choose() both go through apply(), which swaps the translator, tells Formatter, has QML re-read
 * its texts and then emits changed(). start() must run before choose() for a choice to be saved,
 * since it supplies the store, which is not owned and must outlive its use here.
 */
#include "foundation/LanguageChoice.h"

#include "foundation/Formatter.h"
#include "platform/Logging.h"
#include "platform/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QVariantMap>

namespace rummy {

namespace {
const QString kTranslations = QStringLiteral(":/i18n");
const QStringList kFonts = {QStringLiteral(":/rummy/fonts/NotoSansDevanagari-Regular.ttf"),
                            QStringLiteral(":/rummy/fonts/NotoSansDevanagari-Bold.ttf")};
} // namespace

LanguageChoice& LanguageChoice::instance()
{
    static auto* choice = new LanguageChoice; // lives as long as the process
    return *choice;
}

QString LanguageChoice::codeFor(const QLocale& locale)
{
    return locale.language() == QLocale::Hindi ? hindi : english;
}

void LanguageChoice::start(SettingsStore& store, const QLocale& system)
{
    m_store = &store;
    const QString stored = store.getString(settingKey).value_or(QString());
    // An unknown stored code counts as no choice: the system language decides and storeAgain()
    // writes nothing.
    m_chosen = stored == english || stored == hindi;
    apply(m_chosen ? stored : codeFor(system));
}

void LanguageChoice::choose(const QString& code)
{
    apply(code);
    // Set before storeAgain(), which does nothing without it. That call writes m_code, so an
    // unknown code is saved as "en".
    m_chosen = true;
    storeAgain();
}

void LanguageChoice::storeAgain()
{
    if (!m_store || !m_chosen)
        return;
    m_store->setString(settingKey, m_code);
    m_store->save();
}

void LanguageChoice::apply(const QString& wanted)
{
    const QString code = wanted == hindi ? hindi : english;
    // Ahead of the early return, so fonts skipped before the GUI application existed still load on
    // a later call.
    loadFonts();
    // Hindi without an installed translator falls through, so asking for it again retries the
    // load.
    if (code == m_code && (code == english || m_installed))
        return;
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    if (code == hindi) {
        if (m_translator.load(QStringLiteral("rummy_hi"), kTranslations))
            m_installed = QCoreApplication::installTranslator(&m_translator);
        if (!m_installed)
            qCWarning(lcFoundation) << "the Hindi translation did not load from" << kTranslations;
    }
    m_code = code;
    Formatter::setLanguage(m_code); // figures, dates and durations follow the same choice
    qCInfo(lcFoundation) << "language" << m_code;
    if (retranslate)
        retranslate();
    emit changed();
}

QLocale LanguageChoice::locale() const
{
    return m_code == hindi ? QLocale(QLocale::Hindi, QLocale::India) : QLocale(QLocale::English, QLocale::India);
}

QVariantList LanguageChoice::options() const
{
    // Each language is named in itself, so a player who cannot read the other finds theirs.
    return {QVariantMap{{QStringLiteral("code"), english}, {QStringLiteral("name"), QStringLiteral("English")}},
            QVariantMap{{QStringLiteral("code"), hindi}, {QStringLiteral("name"), QStringLiteral("हिन्दी")}}};
}

QString LanguageChoice::shown(const QString& english)
{
    if (english.isEmpty())
        return english;
    // The context must equal the "Texts" given to QT_TRANSLATE_NOOP, or the lookup misses and the
    // English comes back.
    return QCoreApplication::translate("Texts", english.toUtf8().constData());
}

// The Devanagari face ships in the app, so a phone without one draws the same text.
void LanguageChoice::loadFonts()
{
    static bool loaded = false;
    if (loaded || !qGuiApp)
        return;
    // Set before loading, so a font that fails is not tried again.
    loaded = true;
    for (const QString& file : kFonts)
        if (QFontDatabase::addApplicationFont(file) < 0)
            qCWarning(lcFoundation) << "font did not load:" << file;
}

} // namespace rummy
