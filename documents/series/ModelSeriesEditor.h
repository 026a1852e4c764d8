#pragma once

#include "Corvelan.AppModules.h"
#include "Corvelan.IntlCommon.h"
#include "ModelMasterData.h"
#include "ORMSeries.h"

#include <QList>
#include <QPair>

#include <memory>
#include <vector>

// What sets the series screen of one document kind apart.
struct TSeriesEditorKind {
    QString Kind; // SERIES.DOCUMENT of its rows
    TAppModule Module;
    const QString* Caption; // a text of TIntlCommon, read once its language is set
    bool QuickNew;
    // The columns (table, column) that name a series of the kind: a series named there
    // is in use and keeps its code.
    QList<QPair<QString, QString>> References;
    // Columns of SERIES the kind keeps besides the seven of every series screen.
    QStringList ExtraColumns = {};
};

// The document tables in the order a series is looked for in them.
QStringList SeriesDocumentTables();
// The columns naming a series in every document table (in ADocuments' order) and every
// user's configuration (his default series); AAfter is asked between the two.
QList<QPair<QString, QString>>
SeriesDocumentReferences(const QList<QPair<QString, QString>>& AAfter = {},
                         const QStringList& ADocuments = SeriesDocumentTables());

const TSeriesEditorKind& SeriesEvtColKind();
const TSeriesEditorKind& SeriesSttCmmKind();
const TSeriesEditorKind& SeriesBdgSlsKind();
const TSeriesEditorKind& SeriesOrdMnfKind();
const TSeriesEditorKind& SeriesInvSlsKind();
const TSeriesEditorKind& SeriesOrdSlsKind();
const TSeriesEditorKind& SeriesDlnSlsKind();

// The series of one kind (rows of SERIES by DOCUMENT): the list searched over the
// seven columns the screen keeps, ordered by code; writes of those seven columns only,
// failing with the plain English texts of the master data. A code is unique across
// every kind.
class TSeriesEditorModel : public TMasterDataModel {
public:
    TSeriesEditorModel(const TSeriesEditorKind& AKind, TDBController& ADBController,
                       const TDisplayFormats& ADisplayFormats, bool AInitialize);

    const TSeriesEditorKind& Kind() const { return FKind; }

    void DoInitialize() override;
    // The list's query under the table name SERIES.
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // The current row as a new record, owned by the caller.
    std::unique_ptr<TSeriesOrm> GetCurrent() const;
    // Not manual, active, of the screen's kind; national when the kind keeps a tax regime.
    void SetDefaultValues(TCustomOrm& ARecord) override;
    // Whether the kind has no series.
    bool TableIsEmpty() const override;
    // The series of a kind ("ORD_SLS") as code and description, by code.
    QList<QPair<QString, QString>> SeriesOf(const QString& AKind) const;
    // The kind a series numbers; empty when there is no such series.
    QString KindOf(const QString& ACode) const;

protected:
    TMasterFailureTexts FailureTexts() const override { return StandardFailureTexts(); }

private:
    const TSeriesEditorKind& FKind;
};

class TSeriesEvtColModel final : public TSeriesEditorModel {
public:
    TSeriesEvtColModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TSeriesEditorModel(SeriesEvtColKind(), ADBController, ADisplayFormats, AInitialize) {}
};

class TSeriesSttCmmModel final : public TSeriesEditorModel {
public:
    TSeriesSttCmmModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TSeriesEditorModel(SeriesSttCmmKind(), ADBController, ADisplayFormats, AInitialize) {}
};

// The series of sales quotes: besides the common columns, a tax regime (national for a
// new series) and the series of the orders, delivery notes and invoices made from them.
class TSeriesBdgSlsModel final : public TSeriesEditorModel {
public:
    TSeriesBdgSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TSeriesEditorModel(SeriesBdgSlsKind(), ADBController, ADisplayFormats, AInitialize) {}
};

// The series of manufacturing orders: besides the common columns, a tax regime (national
// for a new series) and the series of the sales delivery notes and invoices made from them.
class TSeriesOrdMnfModel final : public TSeriesEditorModel {
public:
    TSeriesOrdMnfModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TSeriesEditorModel(SeriesOrdMnfKind(), ADBController, ADisplayFormats, AInitialize) {}
};

// The series of sales orders: besides the common columns, a tax regime (national for a
// new series) and the series of the delivery notes and invoices made from them.
class TSeriesOrdSlsModel final : public TSeriesEditorModel {
public:
    TSeriesOrdSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TSeriesEditorModel(SeriesOrdSlsKind(), ADBController, ADisplayFormats, AInitialize) {}
};

// The series of a kind printed with a design of its own: a report of the enterprise's
// report group for the kind and its number of copies.
class TSeriesPrintDesignModel : public TSeriesEditorModel {
public:
    using TSeriesEditorModel::TSeriesEditorModel;

    // The defaults of a new series: the report group and copies of the enterprise. Set
    // before DoInitialize, which reads the reports of that group.
    QString pubCD_REPORTGROUP;
    int pubNCOPIES = 0;

    void DoInitialize() override;
    // Also the report group and copies above.
    void SetDefaultValues(TCustomOrm& ARecord) override;
    // The reports of the group as code and description, read when the model initialized.
    const QList<QPair<QString, QString>>& Reports() const { return FReports; }
    // The print designs a series may take, those of the group pubCD_REPORTGROUP in their
    // order: code and description, read now.
    QList<QPair<QString, QString>> ReportsOfGroup() const;

protected:
    std::unique_ptr<TQuery> OpenReportsOfGroup() const;

private:
    QList<QPair<QString, QString>> FReports;
};

// The series of sales delivery notes: besides the common columns, a tax regime, the
// series of the invoices made from them and the print design with its copies.
class TSeriesDlnSlsModel final : public TSeriesPrintDesignModel {
public:
    TSeriesDlnSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TSeriesPrintDesignModel(SeriesDlnSlsKind(), ADBController, ADisplayFormats, false) {
        if (AInitialize) DoInitialize();
    }
};

// The series of sales invoices: besides the common columns, a tax regime (national for a
// new series), the series of their receivables, the journal type of their accounting
// entry, and the print design with its copies.
class TSeriesInvSlsModel final : public TSeriesPrintDesignModel {
public:
    TSeriesInvSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize)
        : TSeriesPrintDesignModel(SeriesInvSlsKind(), ADBController, ADisplayFormats, false) {
        if (AInitialize) DoInitialize();
    }
    ~TSeriesInvSlsModel() override;

    // The list, every receivable series and the print designs of the report group, each
    // under the table name SERIES.
    void InitializeReports() override;
    // A blank journal type is stored empty; without a print design there are no copies,
    // with one the copies are required.
    bool BusinessRulesValidate(TCustomOrm& ARecord) override;

private:
    std::vector<std::unique_ptr<TQuery>> FReportQueries;
};
