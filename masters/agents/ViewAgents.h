#pragma once

#include "ViewParty.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QLabel>
#include <QStyledItemDelegate>

#include <functional>

class QGroupBox;
class QLineEdit;
class QTableView;
class QPlainTextEdit;
class TAttachmentsPanel;
class TFlagCheckBox;

// A frame that takes records of one class dragged from another screen.
class TRecordDropArea : public QLabel {
    Q_OBJECT

public:
    TRecordDropArea(QWidget* AParent, QString AClassName);

signals:
    void RecordDropped(const QString& AKey);

protected:
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;

private:
    bool Accepts(const QMimeData* AData, QString* AKey = nullptr) const;

    QString FClassName;
};

// A special commission as the list shows it.
struct TAgentCustFixLine {
    QString Customer;
    QString Name;
    QString Percentage;
    bool Deleted = false;
};

// The special commissions for their grid: the customer's code and name, the percentage
// (typed in place while the row may change, each keystroke handed on at once) and the
// mark of a row to delete. The rows are the controller's, read through the callbacks.
class TAgentCustFixTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { colCustomer, colName, colPercentage, colDeleted, colCount };
    struct TSource {
        std::function<int()> Count;
        std::function<TAgentCustFixLine(int)> Line;
        // Whether the row's percentage may be typed.
        std::function<bool(int)> Editable;
        std::function<void(int, const QString&)> Typed;
    };

    TAgentCustFixTable(TSource ASource, QObject* AParent);

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    // The rows were replaced, or one of them changed.
    void Reset();
    void RowChanged(int ARow);
    void Typed(int ARow, const QString& AText) const { FSource.Typed(ARow, AText); }

private:
    TSource FSource;
};

// The percentage editor of the grid: a right-aligned line edit named EditPRC_COMMISSION
// whose every keystroke reaches the model.
class TAgentCustFixDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem& AOption,
                          const QModelIndex& AIndex) const override;
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override;
    // The typed text was handed on as it was typed.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
};

// The agents screen's form: the party frame with the General, Free Fields, Special
// Commissions and Documents tabs, and the commissions-report button on the search page.
// The lookups are added by the controller into GeneralLookups.
class TAgentsView : public TPartyView {
    Q_OBJECT

public:
    explicit TAgentsView(QWidget* AOwner = nullptr);

    QPushButton* BtnCommissionsReport = nullptr;

    QWidget* TabGeneral = nullptr;
    QWidget* TabFreeFields = nullptr;
    QWidget* TabSpecialCommissions = nullptr;
    QWidget* TabDocuments = nullptr;
    QFormLayout* GeneralLayout = nullptr;
    QFormLayout* GeneralLookups = nullptr;
    QGroupBox* GroupBank = nullptr;

    // Every bound line edit and check box, by field.
    QHash<QString, QLineEdit*> Edits;
    QHash<QString, TFlagCheckBox*> Checks;
    QPlainTextEdit* MemoOBSERVATIONS = nullptr;
    QList<QLabel*> FreeFieldLabels;
    QList<QLineEdit*> FreeFieldEdits;

    QLabel* HeaderCustomer = nullptr;
    QLabel* HeaderPrcCommission = nullptr;
    QPushButton* BtnAddAgentCustFix = nullptr;
    QPushButton* BtnDeleteAgentCustFix = nullptr;
    TRecordDropArea* DropTargetAgentCustFix = nullptr;
    QTableView* ListAgentCustFix = nullptr;

    TAttachmentsPanel* PanelFiles = nullptr;

    // Shows the special commissions of the model in the grid.
    void SetAgentCustFix(TAgentCustFixTable* AModel);
    TAgentCustFixTable* AgentCustFix() const;
    // Opens the percentage editor of a row, as a click on it does; null when the row may
    // not change.
    QLineEdit* EditPercentage(int ARow);

private:
    void BuildGeneral();
    void BuildFreeFields();
    void BuildSpecialCommissions();
    QLineEdit* AddEdit(QFormLayout* ALayout, const QString& AField);
    TFlagCheckBox* AddCheck(QFormLayout* ALayout, const QString& AField, const QString& AName = {});
};
