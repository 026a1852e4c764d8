#pragma once

#include <QString>

class QAbstractButton;
class QCheckBox;
class QEvent;
class QLineEdit;
class QObject;
class QWidget;

// The controls the criteria panels of the bulk screens share.

// The order box of a criteria field ("CheckBoxOrderBy<column>"), inside the field at its
// right end and out of the tab order.
QCheckBox* EmbedOrderBox(QLineEdit* AEdit, const QString& AColumn);
// F5 typed on any control of AWindow (without Ctrl or Alt) focuses and presses AButton
// while it is enabled and shown (none while the window is still being built); true when
// the key was taken.
bool PressOnF5(QWidget& AWindow, QObject* AWatched, QEvent* AEvent, QAbstractButton* AButton);
