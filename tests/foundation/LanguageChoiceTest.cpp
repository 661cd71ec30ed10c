// The language choice: the first start follows the system, a choice is stored and
// read back by the next start (the real settings file), the Hindi translation and
// the Devanagari face come from the app's own resources, and a change re-reads the
// texts at once (QML through the hook, C++ through `changed`).
#include "foundation/Formatter.h"
#include "foundation/LanguageChoice.h"
#include "platform/settings/IniSettingsStore.h"
#include "platform/settings/MemorySettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

class LanguageChoiceTest : public ::testing::Test
{
protected:
    // One instance serves the whole process, so a language set in one test would still be there in
    // the next without the reset in TearDown.
    LanguageChoice& language = LanguageChoice::instance();
    void TearDown() override
    {
        // The hook goes first because a test may have set a lambda that refers to its own local
        // counter. That local is gone by now, and the apply below would call the lambda when it
        // changes the language.
        language.retranslate = nullptr;
        language.apply(LanguageChoice::english);
    }
};

TEST_F(LanguageChoiceTest, TheFirstStartFollowsTheSystemLanguage)
{
    // The language part of the locale decides and not the country: English in India stays English,
    // and Tamil, which has no translation here, falls back to English as the C locale does.
    struct Case { QLocale system; QString code; };
    const Case cases[] = {{QLocale(QLocale::Hindi, QLocale::India), LanguageChoice::hindi},
                          {QLocale(QLocale::English, QLocale::India), LanguageChoice::english},
                          {QLocale(QLocale::English, QLocale::UnitedStates), LanguageChoice::english},
                          {QLocale(QLocale::Tamil, QLocale::India), LanguageChoice::english},
                          {QLocale::c(), LanguageChoice::english}};
    for (const Case& c : cases) {
        // A fresh store for each row keeps a value from an earlier row from passing as a stored
        // choice.
        MemorySettingsStore store;
        language.start(store, c.system);
        EXPECT_EQ(language.code(), c.code) << c.system.name().toStdString();
        // With no key stored, the next start looks at the system again, so a later change of the
        // system language is followed.
        EXPECT_FALSE(store.hasKey(LanguageChoice::settingKey)) << "following the system stores nothing";
    }
}

TEST_F(LanguageChoiceTest, AStoredChoiceOutranksTheSystemAndABadOneIsIgnored)
{
    MemorySettingsStore store;
    store.setString(LanguageChoice::settingKey, QStringLiteral("hi"));
    // The system language is set against the stored one here and in the next step, so the result
    // can have come from the store and nowhere else.
    language.start(store, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(language.code(), LanguageChoice::hindi);
    store.setString(LanguageChoice::settingKey, QStringLiteral("en"));
    language.start(store, QLocale(QLocale::Hindi, QLocale::India));
    EXPECT_EQ(language.code(), LanguageChoice::english);
    // The unknown code leads back to the system's Hindi, not to English. This differs from
    // apply(), where an unknown code means English.
    store.setString(LanguageChoice::settingKey, QStringLiteral("klingon"));
    language.start(store, QLocale(QLocale::Hindi, QLocale::India));
    EXPECT_EQ(language.code(), LanguageChoice::hindi);
}

TEST_F(LanguageChoiceTest, TheChoiceSurvivesARestartAndALogout)
{
    QTemporaryDir dir;
    // The three stores below share this path and no other state, so what a later one reads has
    // been through the file.
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        IniSettingsStore store(file, nullptr);
        language.start(store, QLocale(QLocale::English, QLocale::India));
        // choose() stores the choice as well as applying it; the store's end of life at the brace
        // stands for the app closing.
        language.choose(LanguageChoice::hindi);
    }
    // Applying English leaves the stored Hindi alone, so the start below has something to bring
    // back.
    language.apply(LanguageChoice::english); // a new process starts in English
    {
        IniSettingsStore store(file, nullptr);
        language.start(store, QLocale(QLocale::English, QLocale::India));
        EXPECT_EQ(language.code(), LanguageChoice::hindi);
        // A logout empties the settings file; the device's language stays.
        store.deleteAll();
        // This has to follow deleteAll(), which would otherwise wipe the key again. It writes the
        // language in use, Hindi, back to the emptied store.
        language.storeAgain();
    }
    IniSettingsStore store(file, nullptr);
    EXPECT_EQ(store.getString(LanguageChoice::settingKey).value_or(QString()), LanguageChoice::hindi);
}

TEST_F(LanguageChoiceTest, HindiComesFromTheResourcesAndGoesAgain)
{
    // The English text is itself the key of the lookup, in the context "Texts", so a changed
    // letter in it would lose the translation.
    const char* source = "Please wait for your turn";
    language.apply(LanguageChoice::hindi);
    EXPECT_EQ(QCoreApplication::translate("Texts", source), QString::fromUtf8("कृपया अपनी बारी का इंतज़ार करें"));
    // shown() makes the same lookup for a text known only at run time and gives back its input
    // when there is no entry.
    EXPECT_EQ(LanguageChoice::shown(QString::fromLatin1(source)), QString::fromUtf8("कृपया अपनी बारी का इंतज़ार करें"));
    // The server's own words are shown as sent.
    EXPECT_EQ(LanguageChoice::shown(QStringLiteral("Table 7 is full")), QStringLiteral("Table 7 is full"));
    // Counts go through %n: the number lands where Hindi puts it.
    EXPECT_EQ(QCoreApplication::translate("Texts", "Next game starts in %n Seconds", nullptr, 7),
              QString::fromUtf8("अगला गेम 7 सेकंड में शुरू होगा"));
    EXPECT_EQ(language.locale().language(), QLocale::Hindi);
    language.apply(LanguageChoice::english);
    // Going back to English has to take the Hindi translator out of the application, or this
    // lookup would still find the Hindi text.
    EXPECT_EQ(QCoreApplication::translate("Texts", source), QString::fromLatin1(source));
    // The %n is filled in even when no translation is installed, so the English source can be
    // shown as it stands.
    EXPECT_EQ(QCoreApplication::translate("Texts", "Next game starts in %n Seconds", nullptr, 7),
              QStringLiteral("Next game starts in 7 Seconds"));
}

TEST_F(LanguageChoiceTest, AChangeReReadsTheTextsOnceAndARepeatNotAtAll)
{
    int retranslated = 0;
    language.retranslate = [&] { ++retranslated; };
    QSignalSpy changed(&language, &LanguageChoice::changed);
    language.apply(LanguageChoice::hindi);
    // The language is already Hindi, so neither the hook nor the signal runs again and both counts
    // stay at 1.
    language.apply(LanguageChoice::hindi);
    EXPECT_EQ(retranslated, 1);
    EXPECT_EQ(changed.count(), 1);
    // The unknown code resolves to English, which is a change from Hindi, so both counts go to 2.
    language.apply(QStringLiteral("xx")); // unknown: English
    EXPECT_EQ(language.code(), LanguageChoice::english);
    EXPECT_EQ(retranslated, 2);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(LanguageChoiceTest, TheDevanagariFaceShipsInTheApp)
{
    // The ":/" prefix reads from the resources built into the program, so a font file installed on
    // the machine cannot satisfy this.
    for (const char* file : {":/rummy/fonts/NotoSansDevanagari-Regular.ttf", ":/rummy/fonts/NotoSansDevanagari-Bold.ttf"}) {
        QFile f(QString::fromLatin1(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        // Loading the raw bytes bypasses font matching, so a glyph found below belongs to this
        // face and not to a substitute.
        const QRawFont face(f.readAll(), 16);
        ASSERT_TRUE(face.isValid()) << file;
        EXPECT_EQ(face.familyName(), QStringLiteral("Noto Sans Devanagari"));
        // Two consonants, a vowel sign and the virama that joins consonants stand for the script.
        // The rupee sign lies outside the Devanagari block and needs a glyph of its own for
        // amounts in Hindi.
        for (char32_t c : {U'क', U'ह', U'ि', U'्', U'₹'})
            EXPECT_TRUE(face.supportsCharacter(c)) << file << " lacks U+" << std::hex << unsigned(c);
    }
    language.apply(LanguageChoice::hindi);
    // The raw fonts above are not registered for use by family name; this asks the font database
    // that texts on screen draw from.
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::Devanagari).contains(QStringLiteral("Noto Sans Devanagari")));
}

TEST_F(LanguageChoiceTest, FiguresFollowTheChoiceAndKeepTheIndianGrouping)
{
    for (const QString& code : {LanguageChoice::hindi, LanguageChoice::english}) {
        language.apply(code);
        // One apply() switches the formatter as well, so texts and figures cannot end up in
        // different languages.
        EXPECT_EQ(Formatter::instance().language(), code);
        EXPECT_EQ(Formatter::cash(100000), QString::fromUtf8("₹1,00,000.00")) << code.toStdString();
        EXPECT_EQ(Formatter::count(12345678), QStringLiteral("1,23,45,678")) << code.toStdString();
    }
    language.apply(LanguageChoice::hindi);
    EXPECT_EQ(Formatter::chips(250000), QStringLiteral("2,50,000"));
    // The word is translated while the figure keeps its Latin digits.
    EXPECT_EQ(Formatter::amount(500, false), QString::fromUtf8("500 चिप्स"));
    language.apply(LanguageChoice::english);
    EXPECT_EQ(Formatter::amount(500, false), QStringLiteral("500 chips"));
}

TEST_F(LanguageChoiceTest, TheMenuNamesEachLanguageInItself)
{
    QStringList names;
    // The language is English at this point, yet the second name is expected in Hindi script, so
    // the names do not pass through translation. The order of the entries is checked too.
    for (const QVariant& v : language.options())
        names << v.toMap().value(QStringLiteral("name")).toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("English"), QString::fromUtf8("हिन्दी")}));
}

} // namespace
