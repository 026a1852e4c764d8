#pragma once

// Records carrying exactly the columns the totals operations use, with the scales
// of the document records: three decimals for amounts, quantities and percentages,
// seven for prices.
#include "ORMHeader.h"

#include <QString>

#include <initializer_list>

// Declares columns by prefix: IMP_, PRC_ and QTY_ decimals with 3, PRI_ with 7,
// the others one-character texts (flags, codes).
template <class TBase> class TTestColumns : public TBase {
public:
    using TBase::TBase;

protected:
    void Declare(std::initializer_list<const char*> names) {
        TMemDataSet& data = this->DataSet();
        for (const char* name : names) {
            const QString column = QLatin1String(name);
            if (column.startsWith(QLatin1String("PRI_")))
                this->RegisterField(TCustomOrm::CreateFMTBCDField(data, column, 7, false));
            else if (column.startsWith(QLatin1String("IMP_")) || column.startsWith(QLatin1String("PRC_")) ||
                     column.startsWith(QLatin1String("QTY_")))
                this->RegisterField(TCustomOrm::CreateFMTBCDField(data, column, 3, false));
            else
                this->RegisterField(TCustomOrm::CreateWideStringField(data, column, 10, false));
        }
        data.CreateDataSet();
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
