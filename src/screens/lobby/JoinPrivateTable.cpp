/*
 * Keeps the typed table code and the panel's visibility, with one changed signal for both. Closing
 * or reopening the panel leaves the typed code in place.
 */
#include "screens/lobby/JoinPrivateTable.h"

namespace rummy {

void JoinPrivateTable::setTableIdField(const QString& text)
{
    if (m_tableId == text)
        return;
    m_tableId = text;
    emit changed();
}

void JoinPrivateTable::show()
{
    m_showing = true;
    emit changed();
}

void JoinPrivateTable::joinPrivateTableBtn()
{
    if (!m_showing || (tablesClosed && tablesClosed()))
        return;
    // Copied first, because the field is emptied before the code is sent.
    const QString code = m_tableId;
    m_tableId.clear();
    m_showing = false;
    emit changed();
    m_joiner.JoinPrivateTableResponseHandler(code);
}

void JoinPrivateTable::closePanelBtn()
{
    m_showing = false;
    emit changed();
}

} // namespace rummy
