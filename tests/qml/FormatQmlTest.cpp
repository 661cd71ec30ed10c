// Views reach the one formatter as `Format`, the same instance C++ formats with.
#include "foundation/Formatter.h"
#include "platform/QmlImports.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

namespace {

// Creates a QML object whose properties are bound to Format calls and compares them with fixed
// strings, then switches the language from C++ and reads it back through QML.
TEST(FormatInQml, IsTheProcessFormatter)
{
    QQmlEngine engine;
    rummy::addQmlImportPaths(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Rummy.Common\n"
                      "QtObject {\n"
                      "  property string cash: Format.cash(100000)\n"
                      "  property string chips: Format.amount(250000, false)\n"
                      "  property string when: Format.dateText('2026-12-26 00:21:55')\n"
                      "  property string language: Format.language\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // Digits group the Indian way, the last three and then pairs, so 100000 reads 1,00,000.
    EXPECT_EQ(object->property("cash").toString(), QString::fromUtf8("₹1,00,000.00"));
    EXPECT_EQ(object->property("chips").toString(), QString::fromUtf8("2,50,000 chips"));
    EXPECT_EQ(object->property("when").toString(), QString::fromUtf8("26 Dec 2026, 12:21 AM"));
    // The object already exists, so the new value can only arrive by its binding being evaluated
    // again.
    rummy::Formatter::setLanguage("hi");
    EXPECT_EQ(object->property("language").toString(), "hi"); // bindings follow the switch
    // The setter is static, so the language would otherwise carry over into later tests.
    rummy::Formatter::setLanguage("en");
}

} // namespace
