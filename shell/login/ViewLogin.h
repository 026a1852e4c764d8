#pragma once

#include "Corvelan.CustomView.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVariantAnimation;

// The login dialog: a borderless window in the centre of the screen with the user,
// the masked password, Accept (Enter) and Cancel (Esc), the help button, the two
// language flags and the warnings about accounts that keep the initial password,
// which slide to and fro while shown. LayoutRoot holds every control.
class TFormLoginView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TFormLoginView(QWidget* AOwner = nullptr);

    QWidget* LayoutRoot = nullptr;
    QLabel* LabelMissionTitle = nullptr;
    QLabel* LabelUser = nullptr;
    QLabel* LabelPassword = nullptr;
    QLineEdit* EditUser = nullptr;
    QLineEdit* EditPassword = nullptr;
    QLabel* LabelUserPasswordWarn = nullptr;
    QLabel* LabelMasterPasswordWarn = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ImageHelp = nullptr;
    QPushButton* BtnToEnglish = nullptr;
    QPushButton* BtnToSpanish = nullptr;
    QLabel* LabelPoweredBy = nullptr;

    // Shows or hides a warning; a shown one slides.
    void ShowWarning(QLabel* AWarning, bool AVisible);

private:
    QLabel* NewWarning(const QString& AName, const QString& AColour);
    QPushButton* NewFlag(const QString& AName, const QString& ACaption);
};
