#pragma once

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

// Small pieces the shell's windows share.
QLabel* NewNamedLabel(const QString& AName, QWidget* AParent);
// The question-mark icon that opens the window's help page (hand cursor, flat).
QToolButton* NewHelpIcon(QWidget* AParent, const QString& AName = QStringLiteral("ImageHelp"));
