#pragma once

#include "Corvelan.DBCustomModel.h"
#include "DocumentKind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// A list a document kind hands its reports beside its own tables, under the key templates
// name it by. The keys of the kind's header and lines tables and "DOC_STATES" stand for the
// printed document's own rows (their SQL is not used). PartyColumn: only the rows whose
// column of that name holds the document's value (its customer, say); empty: every row.
struct TDocumentReportLookup {
    QString Key;
    QStringList SQL;
    QString PartyColumn;
};

// The report datasets of one printed document, for its printable documents and their
// designer: the document alone (its header with the descriptions of its state and payment
// form, its lines by number, its state), the kind's lists in their order, and
//   "TAX_BREAKDOWN"     one row per tax slot given a rate: NM_SLOT, IMP_BASE_TAX, PRC_TAX,
//                       IMP_TAX, PRC_SURCHARGE, IMP_SURCHARGE, IMP_SUM_TAXES;
//   "HEADER_DISCOUNTS"  one row per header discount chosen: NM_SLOT, CD_DISC, DS_DISC,
//                       IMP_BASE_DISC, PRC_DISC, IMP_DISC;
//   "ENTERPRISE_LOGO"   the enterprise's logo (BLOB_FILE): the picture of its data whose
//                       name begins with "logo", else its first picture; no row without one.
// The two slot lists exist for the kinds whose header has those columns.
class TDocumentReportsModel : public TDBCustomModel {
public:
    static const QString TaxBreakdownKey;
    static const QString HeaderDiscountsKey;
    static const QString LogoKey;

    TDocumentReportsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                          const TDocumentKind& AKind, QList<TDocumentReportLookup> ALookups);
    ~TDocumentReportsModel() override;

    void DoInitialize() override { TDBCustomModel::DoInitialize(); }
    // The document the datasets show; registered by the next InitializeReports.
    void SetDocument(const QString& AId) { FId = AId; }
    const QString& Document() const { return FId; }
    void InitializeReports() override;

private:
    TQuery& Open(const QString& AKey, const QStringList& ASQL, const QVariantMap& AParams);
    void Register(const QString& AKey, TQuery& AQuery);
    void Register(const QString& AKey, const QStringList& ASQL, const QVariantMap& AParams);
    void RegisterLookup(const TDocumentReportLookup& ALookup, TQuery& AHeader);
    QVariant LogoId();

    const TDocumentKind& FKind;
    QList<TDocumentReportLookup> FLookups;
    QString FId;
    std::map<QString, std::unique_ptr<TQuery>> FQueries; // by key
};
