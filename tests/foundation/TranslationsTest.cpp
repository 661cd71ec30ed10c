// Every text of the sources has its Hindi: lupdate reads the sources as they are now
// into a copy of each .ts file, and no entry may come out unfinished, empty, or with
// other placeholders than its English (a lost %1 would drop a number from the screen).
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// One message of a .ts file. The file names a context once for a whole group of messages, so each
// entry carries its own copy.
struct Entry
{
    QString context;
    QString source;
    QString type;              // "unfinished", "vanished", "obsolete" or empty
    QStringList translations;  // one, or one per plural form
};

// Gives the messages in file order, or an empty list when the file cannot be opened, which the
// caller's size check then reports. An entry is added when its translation has been read, so a
// message without a translation element yields none.
QList<Entry> readTs(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    QList<Entry> entries;
    QString context;
    Entry e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            e = Entry{context, {}, {}, {}};
        else if (name == QLatin1String("source"))
            e.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            e.type = xml.attributes().value(QLatin1String("type")).toString();
            bool numerus = false;
            // Runs to the closing translation tag, or to the end of a broken file. readElementText
            // leaves the reader on the closing numerusform tag, so the next turn goes on to the
            // next plural form.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    numerus = true;
                    // An empty plural form is added as an empty string, while an empty plain
                    // translation adds nothing. The test looks for both.
                    e.translations << xml.readElementText();
                } else if (xml.isCharacters() && !numerus && !xml.isWhitespace()) {
                    e.translations << xml.text().toString();
                }
            }
            entries << e;
        }
    }
    return entries;
}

QSet<QString> placeholders(const QString& text)
{
    // The marks are collected in a set, so order and repetition do not count: "%1 of %2" and "%2 /
    // %1" both give {%1, %2}.
    static const QRegularExpression marks(QStringLiteral("%(\\d|n)"));
    QSet<QString> found;
    for (auto it = marks.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

TEST(TranslationsTest, EveryTextOfTheSourcesIsTranslated)
{
    QTemporaryDir dir;
    for (const QString& ts : QString::fromUtf8(RUMMY_TS_FILES).split(QLatin1Char(';'))) {
        const QString copy = dir.filePath(QFileInfo(ts).fileName());
        ASSERT_TRUE(QFile::copy(ts, copy)) << ts.toStdString();
        // The copy takes over the permissions of its source, and lupdate could not write into a
        // read-only one.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        // The @ argument names a file that lists the sources. -no-obsolete drops entries whose
        // text has left the sources, so these are not held against the translation.
        lupdate.start(QStringLiteral(RUMMY_LUPDATE),
                      {QStringLiteral("@") + QStringLiteral(RUMMY_TEXT_SOURCES), QStringLiteral("-ts"), copy,
                       QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-I"), QStringLiteral(RUMMY_SOURCE_DIR "/src"), QStringLiteral("-silent")});
        // This is also false when lupdate could not be started, so a wrong path fails here and not
        // at the exit code.
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        const QList<Entry> entries = readTs(copy);
        // An empty or tiny list would pass the loop below without a fault, so a run that read too
        // little has to fail here.
        ASSERT_GT(entries.size(), 500) << "lupdate found too few texts in " << ts.toStdString();
        QStringList faults;
        for (const Entry& e : entries) {
            const QString where = e.context + QStringLiteral(": \"") + e.source + QLatin1Char('"');
            if (!e.type.isEmpty())
                faults << e.type + QStringLiteral(" ") + where;
            else if (e.translations.isEmpty() || e.translations.contains(QString()))
                faults << QStringLiteral("empty ") + where;
            else
                for (const QString& t : e.translations)
                    if (placeholders(t) != placeholders(e.source))
                        faults << QStringLiteral("placeholders differ in ") + where;
        }
        // Faults are gathered and checked without stopping, so one run lists them all, for each
        // language.
        EXPECT_TRUE(faults.isEmpty()) << ts.toStdString() << " (run the update_translations target, then translate):\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
