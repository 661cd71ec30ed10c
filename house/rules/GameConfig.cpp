/*
 * Fills a GameConfig for a variant and names the variants; values not set here keep the struct's
 * defaults.
 */
#include "house/rules/GameConfig.h"

namespace house {

GameConfig GameConfig::forVariant(Variant variant, int seats, int poolLimit)
{
    GameConfig config;
    config.variant = variant;
    config.seats = seats;
    config.poolLimit = poolLimit;
    // Only a pool to 201 changes the drop points; other limits keep the defaults.
    if (variant == Variant::Pool && config.poolLimit == 201) {
        config.dropPoints = 25;
        config.middleDropPoints = 50;
    }
    if (variant == Variant::Deals)
        config.deals = seats <= 2 ? 2 : 3;
    return config;
}

QString variantName(Variant variant)
{
    switch (variant) {
    case Variant::Points: return QStringLiteral("Points");
    case Variant::Pool: return QStringLiteral("Pool");
    case Variant::Deals: return QStringLiteral("Deals");
    }
    return QString();
}

}  // namespace house
