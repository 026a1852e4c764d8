#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.LanguageLocation.h"
#include "ModelFilterDocsSls.h"

#include <QFrame>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCustomViewLayout;

using TFilterMessageEvent = std::function<void(const QString&)>;

// What a document list's filter panel offers, in its order: the pairs of combos (by name,
// "SERIES" for CD_SERIES), the input boxes (by column), the summary's pieces (column and
// label), and the columns it applies and keeps in the saved layout.
struct TFilterPanelItems {
    QStringList Pairs;
    QStringList Inputs;
    QList<QPair<QString, QString>> Summary;
    QStringList Columns;
    // The series piece names the common "Serial/Nº" in the user's language instead of its label.
    bool SeriesAsSerialNumber = false;
};
// The fifteen criteria of the sales documents, the same of the purchase documents with the
// supplier as party, and the twelve of the receivables.
const TFilterPanelItems& SalesFilterPanelItems();
// The sales documents' criteria, the series named as the delivery notes' list names it.
const TFilterPanelItems& DeliveryNotesFilterPanelItems();
const TFilterPanelItems& PurchasesFilterPanelItems();
const TFilterPanelItems& ReceivablesFilterPanelItems();

// The filter panel of a document list ("MultiViewFilter"); its criteria are a record of the
// lookups' column table (a supplier's for the purchase lists). It keeps the criteria
// being edited; whenever it is hidden it turns them into a new filter record, writes
// their summary into TextFilter and hands the record over (the screen gives it to its
// model and searches). A click on one of the four input fields asks for its value; a
// pair's picker button opens its screen, and the code picked there is applied at once.
class TFilterDocsSlsPanel : public QFrame {
    Q_OBJECT

public:
    using TApplyEvent = std::function<void(std::unique_ptr<TFilterDocsOrm>)>;
    // Opens the screen of that class as a picker standing on the key; AAnswer takes the
    // code picked, empty when nothing was.
    using TPickEvent =
        std::function<void(const QString& AClass, const QString& AKeyField, const QString& AKey,
                           std::function<void(const QString& ACode)> AAnswer)>;

    TFilterDocsSlsPanel(const TDisplayFormats& AFormats, TFilterDocsSlsLookups& ALookups,
                        TLanguageLocation ALanguage, QWidget* AParent = nullptr,
                        const TFilterPanelItems& AItems = SalesFilterPanelItems());
    ~TFilterDocsSlsPanel() override;

    void SetOnApply(TApplyEvent AHandler) { FOnApply = std::move(AHandler); }
    // Refusals of a typed value (the screen's message line).
    void SetOnShowMessage(TFilterMessageEvent AHandler) { FOnShowMessage = std::move(AHandler); }
    void SetLanguage(TLanguageLocation ALanguage);
    // Reads the lists again (after their lookups were refreshed), keeping the choices.
    void FillLists();
    // The criteria being edited (the first fifteen columns).
    const TFilterDocsOrm& Criteria() const { return *FCriteria; }
    // AChange edits the criteria, which the panel then shows; nothing is applied.
    void ChangeCriteria(const std::function<void(TFilterDocsOrm&)>& AChange);
    // Builds the filter from the criteria, writes TextFilter and hands the filter over.
    void Apply();
    // Clears the criterion of that clear button ("BtnClearFilterSeries"…).
    void ClearItem(const QString& AButtonName);
    // Asks for the value of an input field ("EditFilterDTE_SINCE"…) in an input box.
    void AskValue(QLineEdit* AEdit);
    void SetOnPick(TPickEvent AHandler) { FOnPick = std::move(AHandler); }
    // The picker button of a pair ("SERIES" gives BtnFilterSeries) and the screen it opens
    // (none for the series until the screen names the kind's series screen).
    QToolButton* PickerButton(const QString& AName) const;
    QString PickerClass(const QString& AName) const;
    void SetPickerClass(const QString& AName, const QString& AClass);
    struct TPickerInfo {
        QToolButton* Button;
        QString Class;
    };
    QList<TPickerInfo> Pickers() const;
    // Opens the pair's picker on its current code.
    void Pick(const QString& AName);
    // A code picked for a pair: its list read again, the code taken and applied, and the
    // panel shown again; no code changes nothing but the showing.
    void TakePicked(const QString& AName, const QString& ACode);
    // The criteria kept in a saved layout (a zero, blank or null field, or a date not after
    // the zero date, is none); true when it held any. And the criteria into the layout.
    bool LoadCriteria(const TCustomViewLayout& ALayout);
    void SaveCriteria(TCustomViewLayout& ALayout) const;

    QComboBox* ComboBoxFilterDS_DOC_STATE = nullptr;
    QLineEdit* EditFilterNM_DOC_SINCE = nullptr;
    QLineEdit* EditFilterDTE_SINCE = nullptr;
    QLineEdit* EditFilterHIS_DOCUMENT = nullptr;
    QLineEdit* EditFilterDTE_HIS_DATE = nullptr;
    QLineEdit* EditFilterID_REMITTANCE = nullptr;
    QLineEdit* EditFilterDTE_DUE_SINCE = nullptr;
    const TFilterPanelItems& Items() const { return FItems; }
    QLabel* TextFilter = nullptr;
    QPushButton* BtnRollupFilter = nullptr;
    // The code and description combos of a pair ("SERIES" gives ComboBoxFilterCD_SERIES
    // and ComboBoxFilterDS_SERIES).
    QComboBox* CodeCombo(const QString& AName) const;
    QComboBox* DescriptionCombo(const QString& AName) const;

protected:
    // Opened, the state list is read again: its counts follow the documents stored since.
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    struct TPair;
    void FillStates();
    void BuildPairs(class QGridLayout* AGrid, int& ARow);
    void AddInput(QGridLayout* AGrid, int& ARow, QLineEdit*& AEdit, const QString& AName,
                  const QString& AClearName);
    void AddClearButton(QGridLayout* AGrid, int ARow, const QString& AName);
    TPair* PairNamed(const QString& AName) const;
    void SetCriterion(const QString& AColumn, const QString& AValue);
    void ShowCriteria();
    void ShowMessage(const QString& AText) const;
    QString Summary(const TFilterDocsOrm& AFilter) const;
    QString FieldText(const TOrmField& AField) const;

    // The input boxes the panel has, each with its column.
    QList<QPair<QLineEdit*, QString>> Inputs() const;

    const TDisplayFormats& FFormats;
    TFilterDocsSlsLookups& FLookups;
    const TFilterPanelItems& FItems;
    TLanguageLocation FLanguage;
    std::unique_ptr<TFilterDocsOrm> FCriteria;
    std::vector<std::unique_ptr<TPair>> FPairs;
    QList<QLabel*> FLabels;
    TApplyEvent FOnApply;
    TFilterMessageEvent FOnShowMessage;
    TPickEvent FOnPick;
};

// The order-by panel of a sales-document list ("MultiViewOrderBy"): whenever it is
// hidden, the first selected radio button gives the list's order, a message and the
// caption of TextOrderBy; none selected gives no order.
// The party a list may be ordered by: its code column, the message and the caption of
// the order, the same in both languages.
struct TOrderByParty {
    QString Column = QStringLiteral("CD_CUSTOMER");
    QString Message = QStringLiteral("Ordenado por Código de Cliente");
    QString Caption = QStringLiteral("Cód. Cliente");

    // The supplier, for the purchase documents.
    static TOrderByParty Supplier() {
        return {QStringLiteral("CD_SUPPLIER"), QStringLiteral("Ordenado por Código de Proveedor"),
                QStringLiteral("Cód. Proveedor")};
    }
};

class TOrderByDocsSlsPanel : public QFrame {
    Q_OBJECT

public:
    using TApplyEvent = std::function<void(const QList<TOrderField>&)>;

    // ANumber and ADate: the list's own number and date columns ("NM_BDG_SLS").
    TOrderByDocsSlsPanel(const QString& ANumber, const QString& ADate, QWidget* AParent = nullptr,
                         const TOrderByParty& AParty = {});

    void SetOnApply(TApplyEvent AHandler) { FOnApply = std::move(AHandler); }
    void SetOnShowMessage(TFilterMessageEvent AHandler) { FOnShowMessage = std::move(AHandler); }
    void Apply();

    QRadioButton* RadioBtnOrderByNM_DOCUMENT = nullptr;
    // The party's order ("RadioBtnOrderBy" and its column: RadioBtnOrderByCD_CUSTOMER).
    QRadioButton* RadioBtnOrderByCD_CUSTOMER = nullptr;
    // The party's choice, of a customer or a supplier.
    QRadioButton*& RadioBtnOrderByCD_SUPPLIER = RadioBtnOrderByCD_CUSTOMER;
    QRadioButton* PartyChoice() const { return RadioBtnOrderByCD_CUSTOMER; }
    const QString& PartyColumn() const { return FPartyColumn; }
    QRadioButton* RadioBtnOrderByCD_DOC_STATE = nullptr;
    QRadioButton* RadioBtnOrderByDTE_DOCUMENT = nullptr;
    QRadioButton* RadioBtnOrderByCD_SERIES = nullptr;
    QLabel* TextOrderBy = nullptr;
    QPushButton* BtnRollupOrderBy = nullptr;

protected:
    void hideEvent(QHideEvent* AEvent) override;

private:
    struct TChoice {
        QRadioButton* Button;
        TOrderField Column;
        QString Message;
        QString Caption;
    };
    QList<TChoice> FChoices;
    QString FPartyColumn;
    TApplyEvent FOnApply;
    TFilterMessageEvent FOnShowMessage;
};
