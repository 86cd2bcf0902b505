// The drop-down list named after its label, for screen readers.
#include "app/controls/accessiblecombobox.h"

#include "app/controls/combobox.h"
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace korvena {

namespace {

/// What a screen reader is told about a combo box: named after its label,
/// its text as the value, its list and text part as children. Qt's own
/// interface names a combo box by its current text on Linux.
class ComboBoxInterface final : public QAccessibleWidget {
public:
    explicit ComboBoxInterface(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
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

    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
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
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

}  // namespace

QAccessibleInterface *AccessibleComboBox(const QString &, QObject *object)
{
    auto *combo = qobject_cast<QComboBox *>(object);
    if (!combo || (!dynamic_cast<TComboBox *>(object) && combo->accessibleName().isEmpty()))
        return nullptr;
    return new ComboBoxInterface(combo);
}

void InstallAccessibleComboBoxes()
{
    static const bool installed = (QAccessible::installFactory(AccessibleComboBox), true);
    Q_UNUSED(installed);
}

}  // namespace korvena
