#pragma once

#include "ViewMasterData.h"
#include "ViewVATRegimeGroup.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The form of a series screen: code, description, last number given, priority and
// the manual and active flags. A kind with fields of its own adds them after these.
class TSeriesEditorView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TSeriesEditorView(QWidget* AOwner = nullptr);

    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_SERIES = nullptr;
    QLabel* LabelName = nullptr;
    QLineEdit* EditDS_SERIES = nullptr;
    QLabel* LabelLastValueAssigned = nullptr;
    QLineEdit* EditCOUNTER = nullptr;
    QLabel* LabelPriority = nullptr;
    QLineEdit* EditPRIORITY = nullptr;
    QCheckBox* CheckBoxIS_MANUAL = nullptr;
    QCheckBox* CheckBoxACTIVE = nullptr;

protected:
    // A target series: its combo (taking dropped series) and its picker button, under a label.
    QLabel* AddTarget(const QString& ALabelName, QComboBox*& ACombo, const QString& AComboName,
                      QToolButton*& AButton, const QString& AButtonName);
};

class TSeriesEvtColView final : public TSeriesEditorView {
    Q_OBJECT

public:
    explicit TSeriesEvtColView(QWidget* AOwner = nullptr);
};

class TSeriesSttCmmView final : public TSeriesEditorView {
    Q_OBJECT

public:
    explicit TSeriesSttCmmView(QWidget* AOwner = nullptr);
};

// The series of a kind whose documents become sales delivery notes and invoices: the
// tax regime and the target series of those two.
class TSeriesSalesTargetsView : public TSeriesEditorView {
    Q_OBJECT

public:
    explicit TSeriesSalesTargetsView(QWidget* AOwner = nullptr);

    TVATRegimeGroup* GroupBoxVAT_REGIME = nullptr;
    QLabel* LabelRelDeliveryN = nullptr;
    QComboBox* ComboBoxCD_SERIES_DELIVERYN = nullptr;
    QToolButton* BtnListSeriesDlnSls = nullptr;
    QLabel* LabelRelInvoices = nullptr;
    QComboBox* ComboBoxCD_SERIES_INVOICES = nullptr;
    QToolButton* BtnListSeriesInvSls = nullptr;

protected:
    // The delivery-note and invoice targets, after what the kind adds before them.
    void AddSalesTargets();
    void AddInvoiceTarget();
};

// The series of sales quotes: the tax regime and the target series of orders, delivery
// notes and invoices, each a combo with its picker button.
class TSeriesBdgSlsView final : public TSeriesSalesTargetsView {
    Q_OBJECT

public:
    explicit TSeriesBdgSlsView(QWidget* AOwner = nullptr);

    QLabel* LabelRelOrders = nullptr;
    QComboBox* ComboBoxCD_SERIES_ORDERS = nullptr;
    QToolButton* BtnListSeriesOrdSls = nullptr;
};

// The series of manufacturing orders: the tax regime and the target series of sales
// delivery notes and invoices.
class TSeriesOrdMnfView final : public TSeriesSalesTargetsView {
    Q_OBJECT

public:
    explicit TSeriesOrdMnfView(QWidget* AOwner = nullptr);
};

// The series of sales orders: the tax regime and the target series of delivery notes and
// invoices.
class TSeriesOrdSlsView final : public TSeriesSalesTargetsView {
    Q_OBJECT

public:
    explicit TSeriesOrdSlsView(QWidget* AOwner = nullptr);
};

// The series of sales delivery notes: the tax regime, the target series of invoices and
// the print design (a report of the enterprise's group and its copies).
class TSeriesDlnSlsView final : public TSeriesSalesTargetsView {
    Q_OBJECT

public:
    explicit TSeriesDlnSlsView(QWidget* AOwner = nullptr);

    QLabel* LabelDocument = nullptr;
    QComboBox* ComboBoxCD_REPORT = nullptr;
    QLabel* LabelNCOPIES = nullptr;
    QLineEdit* EditNCOPIES = nullptr;
};

// The series of sales invoices: the tax regime, the series of their receivables, the
// journal type of their entries and the print design with its copies.
class TSeriesInvSlsView final : public TSeriesEditorView {
    Q_OBJECT

public:
    explicit TSeriesInvSlsView(QWidget* AOwner = nullptr);

    TVATRegimeGroup* GroupBoxVAT_REGIME = nullptr;
    QLabel* LabelRelEvents = nullptr;
    QComboBox* ComboBoxCD_SERIES_EVT_COL = nullptr;
    QToolButton* BtnListSeriesEvntCo = nullptr;
    QLabel* LabelJournalType = nullptr;
    QLineEdit* EditJOURNAL_TYPE = nullptr;
    QLabel* LabelDocument = nullptr;
    QComboBox* ComboBoxCD_REPORT = nullptr;
    QLabel* LabelNMCopies = nullptr;
    QLineEdit* EditNCOPIES = nullptr;
};
