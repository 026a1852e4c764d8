#pragma once

#include "IntlWizardFrame.h"

#include <QString>
#include <QStringList>

// Texts of the new-enterprise wizard.
class TIntlWizard : public TIntlWizardFrame {
public:
    explicit TIntlWizard(TLanguageLocation ALang);

    QString RBtnPresentation;
    QString RBtnEnterpriseName;
    QString RBtnFinalization;
    QString LabelTitlePresentation;
    QString LabelTitleIdentification;
    QString LabelTitleConfirmation;
    QString LabelPressFinalize;
    QString LabelCode;
    QString LabelDescription;
    QString TextAskCancelWizard;
    QString TextNeedAValidCode;
    QString TextPreviouslyExists; // %s: the code as typed
    QString TextNeedValidDescription;
    QStringList MemoExplanation;
    QStringList MemoIdentification;
};
