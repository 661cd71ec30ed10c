#pragma once
// The reply of an information page: only html_content.plain_description is shown.
#include "foundation/Record.h"

namespace rummy {

struct ReadOnlyPanelContent
{
    QString title;
    QString description;
    QString plain_description;
    RUMMY_RECORD(ReadOnlyPanelContent, title, description, plain_description)
    bool operator==(const ReadOnlyPanelContent&) const = default;
};

struct ReadOnlyPanelModel
{
    QString title;
    QString message;
    ReadOnlyPanelContent html_content;
    RUMMY_RECORD(ReadOnlyPanelModel, title, message, html_content)
    bool operator==(const ReadOnlyPanelModel&) const = default;
};

} // namespace rummy
