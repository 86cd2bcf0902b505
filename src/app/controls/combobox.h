// An editable drop-down list that raises changes only for the user.
#pragma once

#include <QComboBox>
#include <functional>

namespace korvena {

/// An editable combo box with its text part above the list. Selecting an
/// entry from code raises no change; the user's choice of an entry and the
/// user's typing do, and typing leaves no entry selected (the typed text
/// stays). Adding entries never selects one.
class TComboBox : public QComboBox {
public:
    static constexpr int kEntryHeight = 13;  ///< px per entry in the list
    static constexpr int kVisibleEntries = 20;

    explicit TComboBox(QWidget *parent = nullptr);

    /// Index of the selected entry, -1 when none is.
    int ItemIndex() const { return currentIndex(); }
    /// Selects entry `index` (-1 or out of range: none, text emptied) without
    /// raising a change.
    void setItemIndex(int index);
    /// Text of the selected entry, empty when none is selected.
    QString selectedText() const;
    /// Removes every entry and empties the text part.
    void clear();

    /// Runs on the user's choice of an entry and on the user's typing.
    std::function<void()> onChange;

    /// Drops the list down, as wide as its longest entry needs (never
    /// narrower than the box), so that entries differing only near their
    /// ends can be told apart; the closed box keeps its size.
    void showPopup() override;

private:
    void changed();
    bool m_noChoice = true;  // no entry was selected before rows were added
    QString m_textBeforeInsert;
};

}  // namespace korvena
