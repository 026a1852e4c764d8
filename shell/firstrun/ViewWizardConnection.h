#pragma once

#include "ViewWizardFrame.h"

class QCheckBox;
class QLineEdit;

// The window of a database connection wizard: the connection page with its test and
// the confirmation page of what will be created.
class TFormWizardConnection : public TFormWizardFrame {
    Q_OBJECT
public:
    QRadioButton* RBtnConnection = nullptr;
    QRadioButton* RBtnConfirmation = nullptr;
    QLabel* LabelHostName = nullptr;
    QLineEdit* EditHostName = nullptr;
    QLabel* LabelDataFolder = nullptr;
    QLineEdit* EditDataFolder = nullptr;
    QLabel* LabelUserName = nullptr;
    QLineEdit* EditUserName = nullptr;
    QLabel* LabelPassword = nullptr;
    QLineEdit* EditPassword = nullptr;
    QPushButton* BtnConnectionTest = nullptr;
    QLabel* LabelTestState = nullptr;
    QLabel* LabelFinalizeTasks = nullptr;
    QLabel* LabelCreateDotINIFile = nullptr;
    QLabel* LabelCreateCORVELAN = nullptr;
    QCheckBox* CheckBoxCreateENT_01 = nullptr;
    QLabel* LabelWriteTheData = nullptr;
    // The account the user name's prompt names ("sysdba", "sa").
    QString TypicalUser;

protected:
    struct TOptions {
        bool WithDataFolder;
        const char* TypicalUser;
        const char* CreateCORVELANName;
    };
    explicit TFormWizardConnection(const TOptions& AOptions, QWidget* AParent = nullptr);

private:
    void BuildConnectionPage(QWidget* APage, const TOptions& AOptions);
    void BuildConfirmationPage(QWidget* APage, const TOptions& AOptions);
};

class TFormWizardFirebird : public TFormWizardConnection {
    Q_OBJECT
public:
    explicit TFormWizardFirebird(QWidget* AParent = nullptr);
};

// Without a data folder: the server keeps its files where it wants.
class TFormWizardMSSQL : public TFormWizardConnection {
    Q_OBJECT
public:
    explicit TFormWizardMSSQL(QWidget* AParent = nullptr);
};
