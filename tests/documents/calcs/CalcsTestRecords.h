#pragma once

// Records carrying exactly the columns the totals operations use, with the scales
// of the document records: three decimals for amounts, quantities and percentages,
// seven for prices.
#include "ORMHeader.h"

#include <QHash>
#include <QString>

#include <vector>

// The text of a column's name, one for every record, as the records declared from one
// list of columns share theirs.
inline const QString& TestColumnName(const char* AName) {
    static QHash<QByteArray, QString> names;
    auto found = names.find(AName);
    if (found == names.end()) found = names.insert(AName, QLatin1String(AName));
    return *found;
}

// Declares columns by prefix: IMP_, PRC_ and QTY_ decimals with 3, PRI_ with 7,
// the others one-character texts (flags, codes).
template <class TBase> class TTestColumns : public TBase {
public:
    using TBase::TBase;

protected:
    void Declare(const std::vector<const char*>& names) {
        QList<TOrmColumn> columns;
        for (const char* name : names) {
            const QString& column = TestColumnName(name);
            if (column.startsWith(QLatin1String("PRI_")))
                columns.append({column, ftFMTBcd, 7, false});
            else if (column.startsWith(QLatin1String("IMP_")) || column.startsWith(QLatin1String("PRC_")) ||
                     column.startsWith(QLatin1String("QTY_")))
                columns.append({column, ftFMTBcd, 3, false});
            else
                columns.append({column, ftWideString, 10, false});
        }
        this->DeclareColumns(columns);
    }
};

// The three shapes of a priced line.
enum class TPricedLineShape { PriceFromHeader, PriceAsEntered, Manufacturing };

class TTestPricedLineOrm final : public TTestColumns<TCustomOrm> {
public:
    explicit TTestPricedLineOrm(TPricedLineShape shape, const TDisplayFormats& formats = TDisplayFormats());
    TPricedLineShape Shape() const { return FShape; }
    // PRC_DISC and IMP_DISC, or PRC_VARIATION and IMP_VARIATION.
    const char* DiscountPercentName() const;
    const char* DiscountAmountName() const;

protected:
    void Initialize() override;

private:
    TPricedLineShape FShape;
};

class TTestPricedHeaderOrm final : public TTestColumns<TLinesHeaderOrm<TTestPricedLineOrm>> {
public:
    explicit TTestPricedHeaderOrm(const TDisplayFormats& formats = TDisplayFormats());

protected:
    void Initialize() override;
};

class TTestSettlementLineOrm final : public TTestColumns<TCustomOrm> {
public:
    TTestSettlementLineOrm();

protected:
    void Initialize() override;
};

class TTestSettlementOrm final : public TTestColumns<TLinesHeaderOrm<TTestSettlementLineOrm>> {
public:
    TTestSettlementOrm();

protected:
    void Initialize() override;
};

// Entry lines name their columns in Spanish; the entry header holds no amounts.
class TTestWarehouseLineOrm final : public TTestColumns<TCustomOrm> {
public:
    explicit TTestWarehouseLineOrm(bool entry);

protected:
    void Initialize() override;

private:
    bool FEntry;
};

class TTestWarehouseOrm final : public TTestColumns<TLinesHeaderOrm<TTestWarehouseLineOrm>> {
public:
    explicit TTestWarehouseOrm(bool entry);

protected:
    void Initialize() override;

private:
    bool FEntry;
};

// Field access by text: nullptr clears; values read back as "null" or with four decimals.
void SetValue(TCustomOrm& record, const char* name, const char* value);
QString ValueText(const TCustomOrm& record, const char* name);

// The nine priced document kinds with their line and header operations; the line
// operation takes PRICE_TYPE and PRI_POINT_VALUE from the header when it uses them.
struct TPricedKind {
    const char* Name;
    TPricedLineShape Shape;
    void (*CalcLine)(TCustomOrm& line, const TCustomOrm& header);
    void (*CalcHeader)(THeaderOrm& header);
};
extern const TPricedKind PricedKinds[9];
const TPricedKind& PricedKindNamed(const char* name);
