/*
 * Scans JSON text once into a flat list of value spans, then edits values by node index while the
 * text itself stays unchanged. The recursive scan in the constructor fills the list; replace and
 * remove turn a node into a byte range, which edit files in a sorted list. text() splices that
 * list into a copy, so every offset refers to the unedited text.
 */
#include "EditableEvent.h"

#include <algorithm>

namespace rummy::fuzz {

EditableEvent::EditableEvent(QByteArray compact)
    : m_text(std::move(compact))
{
    if (!m_text.isEmpty())
        scanValue(0);
}

QByteArrayView EditableEvent::original(int node) const
{
    const Node& n = m_nodes[node];
    return QByteArrayView(m_text).sliced(n.begin, n.end - n.begin);
}

int EditableEvent::scanValue(int at)
{
    // Kept as an index, not a reference: the recursive calls append to m_nodes and may move its
    // storage.
    const int self = int(m_nodes.size());
    m_nodes.append(Node{at, at, at, at, true});
    const int size = int(m_text.size());
    const char open = m_text[at];
    int end = at;
    if (open == '{' || open == '[') {
        m_nodes[self].scalar = false;
        const char close = open == '{' ? '}' : ']';
        int i = at + 1;
        while (i < size && m_text[i] != close) {
            const int memberBegin = i;
            if (open == '{')
                i = skipString(i) + 1;  // the key and its colon
            const int child = int(m_nodes.size());
            i = scanValue(i);
            member(child, memberBegin, i, m_text[memberBegin - 1] != ',' && (i >= size || m_text[i] != ','));
            if (i < size && m_text[i] == ',')
                ++i;
        }
        end = std::min(i + 1, size);
    } else if (open == '"') {
        end = skipString(at);
    } else {
        while (end < size && m_text[end] != ',' && m_text[end] != ']' && m_text[end] != '}')
            ++end;
    }
    m_nodes[self].end = end;
    // The root has no enclosing container to call member for it, so its removal range is set here.
    if (self == 0) {
        m_nodes[0].removeBegin = 0;
        m_nodes[0].removeEnd = end;
    }
    return end;
}

// Past the closing quote of the string opening at `at`.
int EditableEvent::skipString(int at) const
{
    const int size = int(m_text.size());
    int i = at + 1;
    // A backslash skips the escaped character too, so \" does not end the string.
    while (i < size && m_text[i] != '"')
        i += m_text[i] == '\\' ? 2 : 1;
    return std::min(i + 1, size);
}

// A member takes its following comma with it, or else its preceding one.
void EditableEvent::member(int node, int memberBegin, int valueEnd, bool onlyMember)
{
    Node& n = m_nodes[node];
    n.removeBegin = memberBegin;
    n.removeEnd = valueEnd;
    if (onlyMember)
        return;
    // In {"a":1,"b":2}, a is removed as 1 to 7 and b as 6 to 12, each leaving valid JSON.
    if (valueEnd < m_text.size() && m_text[valueEnd] == ',')
        n.removeEnd = valueEnd + 1;
    else
        n.removeBegin = memberBegin - 1;
}

void EditableEvent::replace(int node, QByteArray text)
{
    edit(m_nodes[node].begin, m_nodes[node].end, std::move(text));
}

void EditableEvent::remove(int node)
{
    edit(m_nodes[node].removeBegin, m_nodes[node].removeEnd, QByteArray());
}

void EditableEvent::edit(int begin, int end, QByteArray text)
{
    for (const Edit& e : m_edits) {
        // Partial overlap is refused as well: with b removed as 6 to 12, removing a as 1 to 7
        // shares the comma and is dropped.
        const bool covers = begin <= e.begin && e.end <= end;
        const bool overlaps = e.begin < end && begin < e.end;
        if (overlaps && !covers)
            return;
    }
    m_edits.removeIf([&](const Edit& e) { return begin <= e.begin && e.end <= end; });
    const auto at = std::lower_bound(m_edits.begin(), m_edits.end(), begin,
                                     [](const Edit& e, int b) { return e.begin < b; });
    m_edits.insert(at, Edit{begin, end, std::move(text)});
}

QByteArray EditableEvent::text() const
{
    QByteArray out;
    out.reserve(m_text.size() + 64);
    int at = 0;
    for (const Edit& e : m_edits) {
        // The length cannot be negative, because edits are sorted and never overlap.
        out.append(m_text.constData() + at, e.begin - at);
        out.append(e.text);
        at = e.end;
    }
    out.append(m_text.constData() + at, m_text.size() - at);
    return out;
}

} // namespace rummy::fuzz
