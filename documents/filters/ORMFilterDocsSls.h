#pragma once

#include "Corvelan.ORMClasses.h"

#include <memory>

// How a document list compares one of its columns with a criterion.
// OnDay: the whole day of the date; EnterpriseIban: the IBAN of the enterprise bank coded.
enum class TFilterCompare { None, Equal, AtLeast, EqualOrLike, OnDay, EnterpriseIban };

// One column of a document filter: its field, the condition it sets on the list, and
// the catalogue (CD_<name>, DS_<name>) the filter panel offers its codes from.
struct TFilterDocsColumn {
    QString Name;
    TFieldKind Kind = ftWideString;
    int Size = 0;
    TFilterCompare Compare = TFilterCompare::None; // None: carried, no condition
    QString Catalogue;                             // "CUSTOMERS", or empty
    QString ListColumn = {};                       // the list's column, when not the filter's
};
using TFilterDocsColumnTable = QList<TFilterDocsColumn>;

// The filter of the documents of a customer and of those of a supplier: the same
// twenty columns with the party's code and type in the seventh and tenth place.
const TFilterDocsColumnTable& SalesFilterColumnTable();
const TFilterDocsColumnTable& PurchasesFilterColumnTable();
// The sales filter as the receivables compare it: state, series, number, date, customer,
// agent, event type, currency, remittance, due day, the customer's and the enterprise's
// bank account.
const TFilterDocsColumnTable& ReceivablesFilterColumnTable();

// The criteria of a document list, declared from a column table; a null column sets no
// criterion.
class TFilterDocsOrm : public TCustomOrm {
public:
    TFilterDocsOrm(const TDisplayFormats& formats, const TFilterDocsColumnTable& table)
        : TCustomOrm(formats), FTable(table) {}

    const TFilterDocsColumnTable& Table() const { return FTable; }
    virtual std::unique_ptr<TFilterDocsOrm> CloneFilter() const = 0;
    // The columns the list compares (not the carried ones), in the table's order.
    QStringList ListColumns() const { return FilterListColumns(FTable); }
    static QStringList FilterListColumns(const TFilterDocsColumnTable& ATable);

    // The columns every party's filter has.
    TOrmField* FCD_DOC_STATE = nullptr;
    TOrmField* FCD_SERIES = nullptr;
    TOrmField* FNM_DOC_SINCE = nullptr;
    TOrmField* FDTE_SINCE = nullptr;
    TOrmField* FHIS_DOCUMENT = nullptr;
    TOrmField* FDTE_HIS_DATE = nullptr;

protected:
    void Initialize() override;

private:
    const TFilterDocsColumnTable& FTable;
};

// The criteria of a sales-document list (quotes, orders, delivery notes, invoices,
// manufacturing orders, collection events). The last five columns serve the collection
// events only.
class TFilterDocsSlsOrm final : public TFilterDocsOrm {
public:
    explicit TFilterDocsSlsOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFilterDocsSlsOrm> Clone() const { return CloneOrm(*this); }
    std::unique_ptr<TFilterDocsOrm> CloneFilter() const override { return Clone(); }

    // The fifteen columns a document list filters by, in the order of its conditions.
    static const QStringList& ListColumns();

    TOrmField* FCD_CUSTOMER = nullptr;
    TOrmField* FCD_AGENT = nullptr;
    TOrmField* FCD_ZONE = nullptr;
    TOrmField* FCD_CUSTOMER_TYPE = nullptr;
    TOrmField* FCD_ROUTE = nullptr;
    TOrmField* FCD_TRANSPORT = nullptr;
    TOrmField* FCD_PAYMENT_FORM = nullptr;
    TOrmField* FCD_ACTIVITY = nullptr;
    TOrmField* FCD_CURRENCY = nullptr;
    TOrmField* FID_REMITTANCE = nullptr;
    TOrmField* FDTE_DUE_SINCE = nullptr;
    TOrmField* FCD_EVENT_TYPE = nullptr;
    TOrmField* FCD_BANK = nullptr;
    TOrmField* FCD_HIS_BANK = nullptr;

protected:
    void Initialize() override;
};

// The criteria of a purchase-document list: the sales filter with the supplier's code
// and type in place of the customer's.
class TFilterDocsPrsOrm final : public TFilterDocsOrm {
public:
    explicit TFilterDocsPrsOrm(const TDisplayFormats& formats);

    std::unique_ptr<TFilterDocsPrsOrm> Clone() const { return CloneOrm(*this); }
    std::unique_ptr<TFilterDocsOrm> CloneFilter() const override { return Clone(); }
};

// An empty filter of the party the column table is for: a supplier's for the purchase
// table, a customer's for the others.
std::unique_ptr<TFilterDocsOrm> NewFilterDocsOrm(const TDisplayFormats& formats,
                                                 const TFilterDocsColumnTable& table);
