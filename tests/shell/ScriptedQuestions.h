#pragma once

#include "WizardQuestions.h"

#include <QStringList>

// Answers the wizard's questions with prepared answers and keeps what was asked.
class TScriptedQuestions : public TWizardQuestions {
public:
    TScriptedQuestions(QStringList& AAsked, QList<bool>& AAnswers) : FAsked(AAsked), FAnswers(AAnswers) {}
    bool AskYesNo(QWidget*, const QString& AText) override {
        FAsked << AText;
        return !FAnswers.isEmpty() && FAnswers.takeFirst();
    }

private:
    QStringList& FAsked;
    QList<bool>& FAnswers;
};
