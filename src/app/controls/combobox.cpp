// The drop-down list: selection without changes, typing, the wide list.
#include "app/controls/combobox.h"

#include "app/controls/accessiblecombobox.h"
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace korvena {

namespace {

/// List entries of a fixed height.
class FixedHeightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TComboBox::kEntryHeight};
    }
};

}  // namespace

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    InstallAccessibleComboBoxes();
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    setMaxVisibleItems(kVisibleEntries);
    setItemDelegate(new FixedHeightItems(this));
    // Typed text stays as typed: no inline completion.
    setCompleter(nullptr);
    // QComboBox selects the entry matching the typed text when editing
    // finishes; here typing leaves no entry selected until the user picks one.
    QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);

    connect(this, &QComboBox::activated, this, [this](int) {
        // The chosen text is selected whole, shown from its start.
        const int n = int(lineEdit()->text().size());
        lineEdit()->setSelection(n, -n);
        changed();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (currentIndex() != -1) {
            // Dropping the selection empties the text part; put the typed
            // text back where the user left it.
            const int cursor = lineEdit()->cursorPosition();
            QComboBox::setCurrentIndex(-1);
            lineEdit()->setText(text);
            lineEdit()->setCursorPosition(cursor);
        }
        changed();
    });

    // QComboBox selects the first entry added to an empty list; adding
    // entries here selects nothing and keeps the text.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        m_noChoice = currentIndex() == -1;
        m_textBeforeInsert = currentText();
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_noChoice && currentIndex() != -1) {
            QComboBox::setCurrentIndex(-1);
            lineEdit()->setText(m_textBeforeInsert);
        }
    });
}

void TComboBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        QComboBox::setCurrentIndex(-1);
        clearEditText();
        return;
    }
    QComboBox::setCurrentIndex(index);
    // The text part may hold something else set from code; the selected
    // entry's text is what it shows, from its start (a series name is wider
    // than the field).
    setEditText(itemText(index));
    lineEdit()->setCursorPosition(0);
}

QString TComboBox::selectedText() const
{
    const int i = currentIndex();
    return i >= 0 ? itemText(i) : QString();
}

void TComboBox::clear()
{
    QComboBox::clear();
    clearEditText();
}

void TComboBox::showPopup()
{
    // The entries' own width, the list's frame and a scroll bar when the
    // list holds more entries than it shows.
    QAbstractItemView *list = view();
    int wanted = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        wanted += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(qMax(width(), wanted));
    QComboBox::showPopup();
}

void TComboBox::changed()
{
    if (onChange)
        onChange();
}

}  // namespace korvena
