#pragma once

#include <QString>

class QPushButton;
class QToolButton;
class QWidget;
class TFormCustomView;

// The question-mark icon that opens the window's help page (hand cursor, flat).
QToolButton* NewHelpIcon(QWidget* AParent, const QString& AName = QStringLiteral("ImageHelp"));

// A window that only shows something: Esc and Enter press its closing button.
void CloseWithEscAndEnter(TFormCustomView& AView, QPushButton* AClose);
