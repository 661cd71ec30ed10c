#pragma once
// Amounts as numbers: the checked parse of amounts sent or typed as text and the
// rounding every money figure uses. Formatter writes them for the player.
#include <QString>
#include <optional>

namespace rummy {

class Money
{
public:
    // A decimal number written by a server ("100", "12.5", " 7 "); nullopt for anything else.
    static std::optional<double> parse(const QString& text);

    // An amount the player typed, as a whole number of rupees: decimal digits with an
    // optional sign, blanks around allowed, within 32 bits. On failure `error` says why.
    static std::optional<qint32> parseWhole(const QString& text, QString* error = nullptr);

    // Rounded to `places` decimals, halves to even.
    static double roundHalfEven(double value, int places);
};

} // namespace rummy
