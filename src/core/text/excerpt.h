// A user's text as a message quotes it or a chart lays it out: its start
// only, so that a text of any length costs no more than a short one.
#pragma once

#include "core/limits.h"

#include <QString>

namespace korvena {

/// `text` up to `max` characters; a longer one is cut there and ends with
/// an ellipsis.
inline QString Excerpt(const QString &text, qsizetype max = kQuotedTextMax)
{
    return text.size() > max ? text.left(max) + QChar(0x2026) : text;
}

}  // namespace korvena
