// What screen readers are told about the drop-down list.
#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace korvena {

/// The accessible interface of a combo box named after its label (every
/// TComboBox, and any other combo box given an accessible name); null for
/// any other object.
QAccessibleInterface *AccessibleComboBox(const QString &className, QObject *object);

/// Makes AccessibleComboBox asked before Qt's own interfaces; once per run.
void InstallAccessibleComboBoxes();

}  // namespace korvena
