#pragma once

#include "ViewParty.h"

#include <QHash>
#include <QLabel>

class QGroupBox;
class QLineEdit;
class QListWidget;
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

// One special commission of the list: the customer's code and name, the percentage to
// type and the mark of a row to delete.
class TAgentCustFixEntry : public QWidget {
    Q_OBJECT

public:
    explicit TAgentCustFixEntry(QWidget* AParent = nullptr);

    QLabel* TextCD_CUSTOMER = nullptr;
    QLabel* TextDS_CUSTOMER = nullptr;
    QLineEdit* EditPRC_COMMISSION = nullptr;
    QLabel* ImgDeleted = nullptr;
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
    QListWidget* ListAgentCustFix = nullptr;

    TAttachmentsPanel* PanelFiles = nullptr;

    // The entry of a row of the special-commission list.
    TAgentCustFixEntry* Entry(int ARow) const;
    TAgentCustFixEntry* AddEntry();

private:
    void BuildGeneral();
    void BuildFreeFields();
    void BuildSpecialCommissions();
    QLineEdit* AddEdit(QFormLayout* ALayout, const QString& AField);
    TFlagCheckBox* AddCheck(QFormLayout* ALayout, const QString& AField, const QString& AName = {});
};
