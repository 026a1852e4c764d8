#pragma once

#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

// A label of a wizard page, found by its name.
QLabel* WizardLabel(QWidget* APage, const char* AName, const QString& AText = QString());
// The line every wizard shows above Finish, in every language.
QLabel* PressFinishLabel(QWidget* APage);
// A read-only text of a wizard page, found by its name.
QPlainTextEdit* WizardMemo(QWidget* APage, const char* AName, bool AWordWrap = false);
