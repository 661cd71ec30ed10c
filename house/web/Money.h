#pragma once
// Rupee amounts as the web API carries them (text) and as the store keeps them (paise).
#include <QString>
#include <optional>

namespace house::Money {

// "100", "100.5", "100.50", " 100 " -> paise; nullopt for anything else (signs, exponents,
// more than two decimals, beyond ten crore).
std::optional<qint64> parseRupees(const QString& text);
// Shortest form: 45000 -> "450", 45050 -> "450.5", 45055 -> "450.55".
QString rupeesText(qint64 paise);
double rupees(qint64 paise);
// percent of paise, rounded half up to a paisa.
qint64 percentOf(qint64 paise, double percent);

}  // namespace house::Money
