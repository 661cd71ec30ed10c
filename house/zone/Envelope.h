/*
 * Declares the builders of the reply envelope: one general make and three shorthands over it.
 */
#pragma once
// The JSON Response envelope every reply's "packet" carries.
#include "house/zone/JsonOut.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace house {

namespace Envelope {
// {"status":"valid"|"invalid","message":...,["eventType":...,]"error":"","data":<data>}
QByteArray make(bool valid, const QString& message, const std::function<void(JsonOut&)>& data,
                const QString& eventType = {});
// The callback writes the data value itself; an empty one gives null.
QByteArray valid(const std::function<void(JsonOut&)>& data, const QString& message = {},
                 const QString& eventType = {});
// Sends null as data.
QByteArray invalid(const QString& message, const QString& eventType = {});
// Sends text as data, as one JSON string.
QByteArray validText(const QString& text, const QString& message = {});
}  // namespace Envelope

}  // namespace house
