#pragma once
// Salted password hashes: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
#include <QString>

namespace house {

class PasswordHasher {
public:
    static constexpr int kIterations = 60000;
    static QString hash(const QString& password, int iterations = kIterations);
    static bool verify(const QString& password, const QString& stored);
};

}  // namespace house
