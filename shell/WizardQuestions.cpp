#include "WizardQuestions.h"

#include <QMessageBox>

bool TMessageBoxQuestions::AskYesNo(QWidget* AParent, const QString& AText) {
    QMessageBox box(QMessageBox::Question, AParent ? AParent->windowTitle() : QString(), AText,
                    QMessageBox::Yes | QMessageBox::No, AParent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
