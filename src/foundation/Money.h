#pragma once
// The one money formatter of the client: cash as "₹" and two decimals, chips as
// whole numbers. Amounts that arrive as text are parsed with a check.
#include <QString>
#include <optional>

namespace rummy {

class Money
{
public:
    // "₹1234.50"; negative amounts keep their sign after the symbol ("₹-5.00").
    static QString cash(double rupees);
    // "1234": chips as a whole number (halves to even).
    static QString chips(double count);
    // cash() at a "Cash" game, chips() at any other.
    static QString forGameType(double amount, const QString& gameType);

    // A decimal number written by a server ("100", "12.5", " 7 "); nullopt for anything else.
    static std::optional<double> parse(const QString& text);
    // cash() of a server text; the text itself when it is not a number.
    static QString cashFromText(const QString& text);
    // Rounded to `places` decimals, halves to even.
    static double roundHalfEven(double value, int places);
};

} // namespace rummy
