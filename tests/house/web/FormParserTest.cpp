/*
 * Checks how a request body becomes named fields and files, both for URL-encoded text and for
 * multipart data. Fields come back as an ordered list, and files are kept apart from them with
 * their raw bytes. A multipart body that breaks the format gives no result at all instead of a
 * partial one.
 */
#include "house/web/FormParser.h"

#include <gtest/gtest.h>

using namespace house;

TEST(FormParserTest, UrlEncodedKeepsOrderAndDecodes)
{
    // A bare + becomes a blank while %2B becomes a real plus, so x+y%2Bz reads "x y+z". A name
    // without = still counts as a field.
    const ParsedForm f = FormParser::parseUrlEncoded("b=2&a=x+y%2Bz&empty=&flag&%C3%A9=%E2%82%B9");
    ASSERT_EQ(f.fields.size(), 5);
    EXPECT_EQ(f.fields[0].name, QStringLiteral("b"));
    EXPECT_EQ(f.fields[1].value, QStringLiteral("x y+z"));
    EXPECT_EQ(f.fields[2].value, QString());
    EXPECT_EQ(f.fields[3].name, QStringLiteral("flag"));
    EXPECT_EQ(f.fields[4].name, QString::fromUtf8("\u00e9"));
    EXPECT_EQ(f.fields[4].value, QString::fromUtf8("\u20B9"));
}

TEST(FormParserTest, MultipartFieldsAndFiles)
{
    // The file data holds a line that starts with two dashes and ends in a line break of its own.
    // Only a line break followed by --b0 ends the part, so both must survive.
    const QByteArray body =
        "--b0\r\nContent-Disposition: form-data; name=\"auth_token\"\r\n\r\ntok\r\n"
        "--b0\r\nContent-Disposition: form-data; name=\"file\"; filename=\"proofpic.jpg\"\r\nContent-Type: image/*\r\n\r\n"
        "\xFF\xD8\xFF\r\n--not-the-boundary\r\n"
        "\r\n--b0--\r\n";
    // The boundary is quoted here; the quotes are not part of it.
    const auto f = FormParser::parse(body, "multipart/form-data; boundary=\"b0\"");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->fields.size(), 1);
    EXPECT_EQ(f->fields[0].value, QStringLiteral("tok"));
    ASSERT_EQ(f->files.size(), 1);
    EXPECT_EQ(f->files[0].fileName, QStringLiteral("proofpic.jpg"));
    EXPECT_EQ(f->files[0].contentType, QByteArray("image/*"));
    EXPECT_EQ(f->files[0].data, QByteArray("\xFF\xD8\xFF\r\n--not-the-boundary\r\n"));
}

TEST(FormParserTest, MalformedMultipartIsRefused)
{
    const QByteArray type = "multipart/form-data; boundary=b0";
    // Each body breaks one rule, from an empty body to junk straight after the delimiter.
    const QByteArray cases[] = {
        "",
        "no delimiter at all",
        "--b0\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nunterminated",
        "--b0\r\nno header end\r\n--b0--",
        "--b0\r\nContent-Disposition: form-data\r\n\r\nx\r\n--b0--",  // no name
        "--b0junk",
    };
    for (const QByteArray& body : cases) EXPECT_FALSE(FormParser::parse(body, type)) << body.constData();
    EXPECT_FALSE(FormParser::parse("--x--", "multipart/form-data"));  // no boundary
}
