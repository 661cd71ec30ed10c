#pragma once
// Text for the error codes of failed system requests ("ec" with its "ep" params).
#include <QString>
#include <QStringList>

namespace rummy::sfs2x {

QString errorMessageFor(int code, const QStringList& params);

}  // namespace rummy::sfs2x
