#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QPlainTextEdit;
class QWidget;

// A label of a wizard page, found by its name.
QLabel* WizardLabel(QWidget* APage, const char* AName, const QString& AText = QString());
// Labels that stand out: the names a page confirms, its headings.
void MakeBold(std::initializer_list<QLabel*> ALabels);
// The line every wizard shows above Finish, in every language.
QLabel* PressFinishLabel(QWidget* APage);
// A read-only text of a wizard page, found by its name.
QPlainTextEdit* WizardMemo(QWidget* APage, const char* AName, bool AWordWrap = false);
