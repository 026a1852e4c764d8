#pragma once

#include "Corvelan.CustomView.h"

#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;
class QRadioButton;

// The attach dialog's form: the exact name of an existing database and its kind.
class TAskForDBNameAndTypeView : public TFormCustomView {
public:
    explicit TAskForDBNameAndTypeView(QWidget* AParent = nullptr);

    QLineEdit* EditDBName = nullptr;
    QRadioButton* RadioButtonINVOICING = nullptr;
    QRadioButton* RadioButtonACCOUNTING = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
};

// Asks, modally, for the name of a server database to attach as an enterprise and
// whether it belongs to invoicing or to accounting.
class TAskForDBNameAndTypeController {
public:
    TAskForDBNameAndTypeController();
    ~TAskForDBNameAndTypeController();
    TAskForDBNameAndTypeController(const TAskForDBNameAndTypeController&) = delete;
    TAskForDBNameAndTypeController& operator=(const TAskForDBNameAndTypeController&) = delete;

    // True when the user accepted.
    bool Run();
    // As typed; "INVOICING", "ACCOUNTING" or "ERROR".
    const QString& DBName() const { return FDBName; }
    const QString& DBType() const { return FDBType; }
    TAskForDBNameAndTypeView* View() const { return FView; }

private:
    void GetPropertyDataFromView();

    QPointer<TAskForDBNameAndTypeView> FView;
    QString FDBName;
    QString FDBType;
};
