// What the number fields make of a mobile number as people in India write or paste it.
#include "screens/account/MobileNumberText.h"

#include <gtest/gtest.h>

namespace rummy {
namespace {

TEST(MobileNumberText, ReadsNumbersAsPeopleWriteThem)
{
    struct Case {
        const char* typed;
        const char* number; // empty: refused
        QString problem;
    };
    const Case cases[] = {
        {"9876543210", "9876543210", {}},
        {"+91 98765 43210", "9876543210", {}},
        {"+91-98765-43210", "9876543210", {}},
        {"+919876543210", "9876543210", {}},
        {"919876543210", "9876543210", {}},
        {"098765 43210", "9876543210", {}},
        {"98765-43210", "9876543210", {}},
        {"(987) 654 3210", "9876543210", {}},
        {"  98765 43210  ", "9876543210", {}},
        {"9198765432", "9198765432", {}},   // ten digits beginning with 91 are a number
        {"0123456789", "0123456789", {}},   // ten digits beginning with 0 too; the house judges it
        {"12345", "", MobileNumberText::notTenDigits},
        {"98765432101", "", MobileNumberText::notTenDigits},   // eleven digits, no leading 0
        {"0091 98765 43210", "", MobileNumberText::notTenDigits},
        {"+1 415 555 0100", "", MobileNumberText::notIndian},
        {"+44 7700 900123", "", MobileNumberText::notIndian},
        {"nine8765432", "", MobileNumberText::notTenDigits},
        {"98765.43210", "", MobileNumberText::notTenDigits},    // dots are not taken
        {"+91", "", MobileNumberText::notTenDigits},
        {"", "", MobileNumberText::noNumber},
        {" - ", "", MobileNumberText::noNumber},
    };
    for (const Case& c : cases) {
        const MobileNumberText::Reading r = MobileNumberText::read(QString::fromUtf8(c.typed));
        EXPECT_EQ(r.number, QString::fromLatin1(c.number)) << c.typed;
        EXPECT_EQ(r.problem, c.problem) << c.typed;
    }
    // Digits of another script are not taken for ASCII ones.
    EXPECT_EQ(MobileNumberText::read(QStringLiteral("९८७६५४३२१०")).problem, MobileNumberText::notTenDigits);
}

} // namespace
} // namespace rummy
