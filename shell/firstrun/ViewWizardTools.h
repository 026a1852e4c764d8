#pragma once

#include <QString>

class QLabel;
class QWidget;

// A label of a wizard page, found by its name.
QLabel* WizardLabel(QWidget* APage, const char* AName, const QString& AText = QString());
// The line every wizard shows above Finish, in every language.
QLabel* PressFinishLabel(QWidget* APage);
