// Fixed-capacity text, the record field type of the catalogue, the notepad
// and the print object.
#pragma once

#include <QString>

namespace korvena {

/// A text of at most N characters of the Windows-1250 code page.
/// Assigning a longer text keeps its first N characters. Every character the
/// program lets in is one the code page holds, so one QChar is one byte there.
template <int N> class ShortString {
public:
    static constexpr int kCapacity = N;

    ShortString() = default;
    ShortString(const QString &text) : m_text(text.left(N)) {}  // NOLINT: assignment from text is the point
    ShortString &operator=(const QString &text)
    {
        m_text = text.left(N);
        return *this;
    }

    const QString &str() const { return m_text; }
    operator const QString &() const { return m_text; }  // NOLINT
    bool isEmpty() const { return m_text.isEmpty(); }
    bool operator==(const ShortString &) const = default;

private:
    QString m_text;
};

}  // namespace korvena
