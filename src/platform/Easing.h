#pragma once
// Interpolation helpers on QEasingCurve for tweens computed on the frame loop.
#include <QColor>
#include <QEasingCurve>
#include <QPointF>

namespace rummy {

double clamp01(double t);
// The curve's value at `progress`, clamped to [0, 1] first.
double ease(const QEasingCurve& curve, double progress);

double lerp(double from, double to, double t);
QPointF lerp(QPointF from, QPointF to, double t);
QColor lerp(const QColor& from, const QColor& to, double t);
// Where `value` lies between `from` and `to`, clamped to [0, 1]; 0 when they are equal.
double inverseLerp(double from, double to, double value);

// `from` -> `to` along `curve` at `progress` in [0, 1].
double tween(double from, double to, const QEasingCurve& curve, double progress);
QPointF tween(QPointF from, QPointF to, const QEasingCurve& curve, double progress);

// Steps `current` toward `target` by at most `maxDelta`.
double moveTowards(double current, double target, double maxDelta);

// Time wrapped for looping curves: repeat runs 0..length again and again,
// pingPong goes 0..length and back. Both give 0 for a length of 0 or less.
double repeat(double t, double length);
double pingPong(double t, double length);

} // namespace rummy
