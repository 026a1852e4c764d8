#pragma once

#include "Corvelan.CustomView.h"

#include <QCheckBox>

class QDataWidgetMapper;
class QFormLayout;
class QPushButton;
class QTabWidget;
class QToolButton;

// A one-record settings screen: the record's controls on tab pages above a help
// button and Modify (F3, while viewing), Accept (F9) and Cancel (Esc, while
// editing). Its controls show the record through Mapper, which only writes back
// when the screen submits it.
class TFormSettingsView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TFormSettingsView(QWidget* AOwner = nullptr);

    QTabWidget* Tabs = nullptr;
    QToolButton* ImageHelp = nullptr;
    QPushButton* BtnModify = nullptr;
    QPushButton* BtnAccept = nullptr;
    QPushButton* BtnCancel = nullptr;
    QDataWidgetMapper* Mapper = nullptr;

    // A new tab page named AName whose controls stand in a form layout.
    QFormLayout* AddPage(const QString& AName);
};

// A check box for a one-character flag column: checked for "Y"; unchecking
// gives "N". Bound through its "flag" property.
class TFlagCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString flag READ Flag WRITE SetFlag)

public:
    using QCheckBox::QCheckBox;

    QString Flag() const;
    void SetFlag(const QString& AValue);
};
