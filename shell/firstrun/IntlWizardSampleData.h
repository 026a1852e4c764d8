#pragma once

#include "IntlWizardFrame.h"

#include <QString>
#include <QStringList>

// Texts of the sample-data wizard.
class TIntlWizardSampleData : public TIntlWizardFrame {
public:
    explicit TIntlWizardSampleData(TLanguageLocation ALang);

    QStringList StepMarks;
    QString TitleEnterprise;
    QString TitleTypes;
    QString TitleAuxiliary;
    QString TitleSheets;
    QString TitleDocuments;
    QString ConfirmationHeading;
    QString ConfirmationAuxiliary;
    QString ConfirmationSheets;
    QString ConfirmationDocuments;
    QString ConfirmationInstruction;
    QString CheckBoxAuxiliaryData;
    QString CheckBoxSheetsData;
    QString CheckBoxDocuments;
    QString ToggleAuxiliary;
    QString ToggleSheets;
    QString LabelSeries;
    QStringList MemoExplanation;
};
