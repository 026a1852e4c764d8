#pragma once

#include "IntlWizardFrame.h"

#include <QString>
#include <QStringList>

// Texts of the first-run wizard.
class TIntlWizardBrenolit : public TIntlWizardFrame {
public:
    explicit TIntlWizardBrenolit(TLanguageLocation ALang);

    QString RBtnLanguage;
    QString RBtnPresentation;
    QString RBtnConfirmation;
    QString LabelMemoTitle;
    QString TextSelectALanguage;
    QString TextDBTypeSelected;
    QString TextLanguageSelected;
    QString TextAdviseManufacturing;
    QString RBtnEngineEmbedded;
    QString RBtnEngineServer;
    // The progress window of the work that follows Finish: its title, what it does
    // and its steps.
    QString ProgressTitle;
    QString ProgressDescription;
    QString ProgressCheckEngine;
    QString ProgressCreateDatabases;
    // The lines of the presentation page's explanation.
    QStringList MemoExplanation;
};
