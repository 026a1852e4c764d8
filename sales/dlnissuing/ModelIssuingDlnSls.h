#pragma once

#include "Corvelan.DBCustomModel.h"
#include "IssuingDlnSlsNotes.h"
#include "ORMIssuingDlnSls.h"

#include <QList>
#include <QPair>

#include <memory>
#include <vector>

class TControllersManager;
class TSetup;

// The delivery-note issuing tool's data: the choice lists of its filter, and the notes
// of one state that no invoice line comes from yet, selected under the progress window.
class TIssuingDlnSlsModel : public TDBCustomModel {
public:
    static inline const QString ProgressTitle = QStringLiteral("Seleccionando Información de Albaranes");

    using TRows = QList<QPair<QString, QString>>; // code, description
    // A step of the delivery-note workflow and the number of notes in it.
    struct TDocState {
        QString Code;
        QString Description;
        qint64 HowMany = 0;
        // "description (n)", as the state list shows it.
        QString Text() const;
    };

    TIssuingDlnSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                        bool AInitialize);
    ~TIssuingDlnSlsModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    const QList<TDocState>& DocStates() const { return FDocStates; }
    const TRows& Series() const { return FSeries; }
    const TRows& Agents() const { return FAgents; }
    const TRows& Customers() const { return FCustomers; }
    const TRows& PaymentForms() const { return FPaymentForms; }
    // The state at that position of the list; a negative one gives the first state, one
    // past the end none.
    QString GetSelectedCD_DOC_STATE(int AIndex) const;

    void RefreshDocStates();
    void RefreshSeries();
    void RefreshAgents();
    void RefreshCustomers();
    void RefreshPaymentForms();

    // The filter's notes in series and number order; the progress window is opened
    // through the manager, or joined when open. Cancel in it gives an empty list.
    TIssuingDlnSlsList GetDocuments(const TFilterIssuingDlnSlsOrm& AFilter, TSetup& ASetup,
                                    TControllersManager& AManager);
    // The progress window's Cancel.
    void OnCancelProcess() { FCanceled = true; }
    bool Canceled() const { return FCanceled; }

private:
    // The notes the filter selects.
    qint64 CountOf(const TFilterIssuingDlnSlsOrm& AFilter) const;
    // The table's rows in series and number order.
    static std::vector<int> SeriesAndNumberOrder(const TMemTable& ANotes);
    TRows ReadRows(const QStringList& ASQL, const QVariantMap& AParams = {}) const;

    QList<TDocState> FDocStates;
    TRows FSeries;
    TRows FAgents;
    TRows FCustomers;
    TRows FPaymentForms;
    bool FCanceled = false;
};
