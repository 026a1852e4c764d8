#pragma once

#include "Corvelan.SettingsView.h"

#include <QList>

class QPushButton;
class QSpinBox;
class TAttachmentsPanel;

// The enterprise data screen: the enterprise's own data on the tab "Enterprise
// Data", the report group of each kind of document, the display formats, the file
// filters and the default copies on "Reports / Data Format", and the default
// address type of each kind of document on "Configurations". Every bound control
// is listed in Bound, in tab order, with its column and its check.
class TParamsEnterpriseView : public TFormSettingsView {
    Q_OBJECT

public:
    struct TBoundControl {
        QWidget* Control;
        QString Column;
        QByteArray Property; // empty: the control's user property
        bool Mandatory;
    };

    explicit TParamsEnterpriseView(QWidget* AOwner = nullptr);

    QList<TBoundControl> Bound;
    // The lookup pairs by column.
    TComboPair* Pair(const QString& AColumn) const;
    QWidget* Control(const QString& AColumn) const;

    QPushButton* BtnListCurrencies = nullptr;
    QPushButton* BtnListAddressTypeBDG = nullptr;
    QPushButton* BtnListAddressTypeORD = nullptr;
    QPushButton* BtnListAddressTypeDLN = nullptr;
    QPushButton* BtnListAddressTypeINV = nullptr;
    QSpinBox* SpinNCOPIES_DEFAULT = nullptr;
    // The tabs "Documentation" and "Images": active in both modes, stored at once.
    TAttachmentsPanel* PanelFiles = nullptr;
    TAttachmentsPanel* PanelImages = nullptr;

private:
    void BuildEnterpriseData();
    void BuildReportsAndFormats();
    void BuildConfigurations();
    QWidget* AddEdit(QFormLayout* APage, const QString& ALabel, const QString& AColumn, bool AMandatory);
    TComboPair* AddPair(QFormLayout* APage, const QString& ALabel, const QString& AColumn,
                        QPushButton** APicker = nullptr);
    void AddFlag(QFormLayout* APage, const QString& ALabel, const QString& AColumn);
    void Add(QWidget* AControl, const QString& AColumn, const QByteArray& AProperty = {},
             bool AMandatory = false);
};
