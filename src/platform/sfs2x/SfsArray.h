/*
 * Wraps a vector of typed values: the add helpers turn a plain C++ value into an SfsValue and
 * append it, so items keep the order of the calls.
 */
#pragma once
// The protocol's array of typed values (each item carries its own type).
#include "platform/sfs2x/SfsValue.h"

#include <vector>

namespace rummy::sfs2x {

class SfsArray {
public:
    SfsArray() = default;

    int size() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    // The index is not checked: i must be from 0 to size() - 1. The reference may dangle after the
    // next add, since the vector can reallocate.
    const SfsValue& at(int i) const { return items_[size_t(i)]; }
    const std::vector<SfsValue>& items() const { return items_; }
    void reserve(int n) { items_.reserve(size_t(n)); }

    void add(SfsValue v) { items_.push_back(std::move(v)); }
    void addNull() { add(SfsValue()); }
    void addBool(bool v) { add(SfsValue::makeBool(v)); }
    void addInt(qint32 v) { add(SfsValue::makeInt(v)); }
    void addShort(qint16 v) { add(SfsValue::makeShort(v)); }
    void addLong(qint64 v) { add(SfsValue::makeLong(v)); }
    void addDouble(double v) { add(SfsValue::makeDouble(v)); }
    bool addUtfString(const QString& v);  // false over 32,767 UTF-8 bytes
    void addObject(SfsObject v);
    void addArray(SfsArray v) { add(SfsValue::makeArray(std::move(v))); }

    // Arrays are equal when they have the same length and equal items in the same order.
    bool operator==(const SfsArray& other) const { return items_ == other.items_; }

private:
    std::vector<SfsValue> items_;
};

}  // namespace rummy::sfs2x
