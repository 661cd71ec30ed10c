#pragma once
// The schema as ordered migrations: step N brings user_version from N to N + 1.
// Only ever append steps; stored databases rely on the earlier ones as they are.
#include <QStringList>
#include <QList>

namespace house::Schema {

QList<QStringList> migrations();

}  // namespace house::Schema
