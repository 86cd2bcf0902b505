#include "platform/cp1250validator.h"

#include "core/text/codepage.h"

namespace korvena {

QValidator::State Cp1250Validator::validate(QString &input, int &) const
{
    // Line breaks and tabs can be pasted into a single-line field; the code
    // page holds them, but a notepad line or a table field must not.
    for (QChar c : input)
        if (c < QChar(0x20))
            return Invalid;
    return cp1250::canEncode(input) ? Acceptable : Invalid;
}

}  // namespace korvena
