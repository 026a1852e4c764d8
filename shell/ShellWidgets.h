#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The question-mark icon that opens the window's help page (hand cursor, flat).
QToolButton* NewHelpIcon(QWidget* AParent, const QString& AName = QStringLiteral("ImageHelp"));
