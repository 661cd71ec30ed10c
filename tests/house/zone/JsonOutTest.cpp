// Every string the zone sends goes through JsonOut: what comes out must be the JSON
// text of what went in, whatever the characters, and read back the same.
#include "house/zone/JsonOut.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using house::JsonOut;

TEST(JsonOut, StringsComeBackAsTheyWent)
{
    const struct {
        QString text;
        const char* json;
    } cases[] = {
        {QStringLiteral("pts-p-2-1"), R"("pts-p-2-1")"},
        {QString(), R"("")"},
        {QStringLiteral("say \"hi\" \\ there"), R"("say \"hi\" \\ there")"},
        {QStringLiteral("a\nb\rc\td"), R"("a\nb\rc\td")"},
        {QString(QChar(0x01)) + QChar(0x1f), R"("\u0001\u001f")"},
        {QStringLiteral("Ramé ₹ 🂡"), "\"Ram\xC3\xA9 \xE2\x82\xB9 \xF0\x9F\x82\xA1\""},
        {QStringLiteral("~\x7f"), "\"~\x7f\""},
    };
    for (const auto& c : cases) {
        JsonOut out;
        out.beginObject().field("v", c.text).endObject();
        const QByteArray json = out.take();
        EXPECT_EQ(json, QByteArray("{\"v\":") + c.json + '}') << qPrintable(c.text);
        QJsonParseError error;
        const QJsonObject back = QJsonDocument::fromJson(json, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.constData();
        EXPECT_EQ(back.value(QLatin1String("v")).toString(), c.text);
    }
}

TEST(JsonOut, LiteralTextIsEscapedToo)
{
    JsonOut out;
    out.beginArray().value("plain").value("with \"quote\"").endArray();
    EXPECT_EQ(out.take(), QByteArray(R"(["plain","with \"quote\""])"));
}
