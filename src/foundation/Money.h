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
    // "10000", "250.5", "-3": a number in its shortest decimal form, never exponent form.
    static QString plain(double value);
    // "₹150", "₹150.5": the wallet figures in their shortest decimal form.
    static QString rupees(double amount) { return symbol() + plain(amount); }
    // "₹" before a server's text, shown as it was sent.
    static QString rupeesText(const QString& text) { return symbol() + text; }
    static QString symbol();

    // An amount the player typed, as a whole number of rupees: decimal digits with an
    // optional sign, blanks around allowed, within 32 bits. On failure `error` says why.
    static std::optional<qint32> parseWhole(const QString& text, QString* error = nullptr);

    // Rounded to `places` decimals, halves to even.
    static double roundHalfEven(double value, int places);
};

} // namespace rummy
