// The drop-down list named after its label, for screen readers.
#include "app/controls/accessiblecombobox.h"

#include "app/controls/combobox.h"
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace korvena {

namespace {

/// What a screen reader is told about a TComboBox: named after its label,
/// its text as the value, its list and text part as children. Qt's own
/// interface names a combo box by its current text on Linux.
class ComboBoxInterface final : public QAccessibleWidget {
public:
    explicit ComboBoxInterface(TComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return combo()->accessibleName();
        case QAccessible::Value:
            return combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override
    {
        switch (index) {
        case 0:
            return QAccessible::queryAccessibleInterface(combo()->view());
        case 1:
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        default:
            return nullptr;
        }
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == combo()->view())
            return 0;
        if (child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    TComboBox *combo() const { return static_cast<TComboBox *>(widget()); }
};

}  // namespace

QAccessibleInterface *AccessibleComboBox(const QString &, QObject *object)
{
    auto *combo = dynamic_cast<TComboBox *>(object);
    return combo ? new ComboBoxInterface(combo) : nullptr;
}

}  // namespace korvena
