#pragma once
// QML's name for the one formatter: `Format.cash(1500)` in any view of Rummy.Common's users.
#include "foundation/Formatter.h"

#include <QQmlEngine>

struct FormatSingleton
{
    Q_GADGET
    QML_FOREIGN(rummy::Formatter)
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

public:
    // The process-wide formatter, owned by C++ so every engine shares its language.
    static rummy::Formatter* create(QQmlEngine*, QJSEngine* engine)
    {
        rummy::Formatter* f = &rummy::Formatter::instance();
        engine->setObjectOwnership(f, QJSEngine::CppOwnership);
        return f;
    }
};
