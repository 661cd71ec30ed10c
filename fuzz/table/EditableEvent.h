#pragma once
// A recorded event as compact JSON text that takes edits in place: a value replaced by
// other text, or a member (or array item) removed with one of its commas. The text is
// scanned once for the place of every value, and edits are kept beside it, so an edited
// event costs one copy of its text rather than a JSON tree rebuilt and written out.
#include <QByteArray>
#include <QList>

namespace rummy::fuzz {

class EditableEvent
{
public:
    // `compact` is JSON as Qt writes it compactly (no blanks between tokens).
    explicit EditableEvent(QByteArray compact);

    // Every value in text order; node 0 is the whole event.
    int nodeCount() const { return int(m_nodes.size()); }
    bool isScalar(int node) const { return m_nodes[node].scalar; }
    QByteArrayView original(int node) const;

    // An edit inside a value an earlier edit replaced or removed is stale and ignored;
    // an edit over earlier ones takes their place.
    void replace(int node, QByteArray text);
    void remove(int node);
    void clearEdits() { m_edits = {}; } // its memory too

    QByteArray text() const;

private:
    struct Node
    {
        int begin = 0, end = 0;              // the value
        int removeBegin = 0, removeEnd = 0;  // the member or item with one comma
        bool scalar = true;
    };
    struct Edit
    {
        int begin, end;
        QByteArray text;
    };

    int scanValue(int at);
    int skipString(int at) const;
    void member(int node, int memberBegin, int valueEnd, bool onlyMember);
    void edit(int begin, int end, QByteArray text);

    QByteArray m_text;
    QList<Node> m_nodes;
    QList<Edit> m_edits;  // sorted, never overlapping
};

} // namespace rummy::fuzz
