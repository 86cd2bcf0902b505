// Keeps out of an edit field every character the Windows-1250 code page
// cannot hold, so that what the user sees is what is stored, saved and
// printed.
#pragma once

#include <QValidator>

namespace korvena {

class Cp1250Validator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

}  // namespace korvena
