// What screen readers are told about the drop-down list.
#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace korvena {

/// The accessible interface of a TComboBox; null for any other object.
QAccessibleInterface *AccessibleComboBox(const QString &className, QObject *object);

}  // namespace korvena
