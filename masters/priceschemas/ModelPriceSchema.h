#pragma once

#include "IntlPriceSchema.h"
#include "ModelMasterData.h"
#include "ORMPriceSchema.h"

#include <QHash>
#include <QList>

// An entry of a choice list: the stored code and the text shown for it.
struct TChoiceEntry {
    QString Code;
    QString Text;
};

// A tax as the schema's tax lists offer it.
struct TTaxChoice {
    QString Code;
    QString Description;
    QString Percentage;
};

// The price schemas (table PRICE_SCHEMA) with their price lists (PRICE_LIST): the
// rules of a schema, one default schema per application, copying and deriving price
// lists, and the price lookups of the document lines.
//
// Every operation that writes more than one statement runs in one transaction: a
// failure changes nothing.
class TPriceSchemaModel : public TMasterDataModel {
public:
    TPriceSchemaModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TPriceSchemaModel() override;

    // The texts of the lists and messages; the model's own English ones until set.
    void SetIntlPriceSchema(const TIntlPriceSchema& ATexts) { FIntl = ATexts; }
    const TIntlPriceSchema& IntlPriceSchema() const { return FIntl; }

    void DoInitialize() override;
    void InitializeReports() override;

    std::unique_ptr<TCustomOrm> NewRecord() const override;
    // APPLY_TO "B", PRICE_TYPE "N", ACTIVE "Y", IS_DEFAULT "N".
    void SetDefaultValues(TCustomOrm& ARecord) override;
    // May clear the point value (not "P") and the tax (not "T") of the record.
    bool BusinessRulesValidate(TCustomOrm& ARecord) override;
    // A default schema becomes the only default of its APPLY_TO.
    void Insert(TCustomOrm& ARecord) override;
    void Update(TCustomOrm& ANew, TCustomOrm& AOld) override;
    // The schema with its price list.
    void Delete(TCustomOrm& ARecord) override;

    std::unique_ptr<TPriceSchemaOrm> GetCurrent() const;
    // The schema of that code; a code no row has gives an empty record (null code).
    std::unique_ptr<TPriceSchemaOrm> GetPriceSchema(const QString& ACode) const;

    void DeleteAllPrices(const QString& ACode);
    // The destination's prices become a copy of the origin's.
    void ClonePriceList(const QString& AOrigin, const QString& ADestination);
    // Inserts the schema and copies the origin's price list to it.
    void InsertWithPriceListOf(TPriceSchemaOrm& ARecord, const QString& AOrigin);
    // Every other schema of that APPLY_TO stops being the default.
    void CheckDefaultConsistency(const QString& ACode, const QString& AApplyTo);
    // Inserts the schema with a price for every item of the origin's list: the value of
    // the formula, whose variables are the origin's PRICE and CD_ITEM. A formula that
    // fails stores nothing.
    void NewPriceSchemaBasedOn(TPriceSchemaOrm& ARecord, const QString& AOrigin, const QString& AFormula);

    // The net unit price of the item in the schema into ATarget: the price ("N"), the
    // points times the point value ("P") or the price less the schema's tax ("T"),
    // rounded to four decimals. False, with ATarget null, when there is no price.
    bool GetRawPrice(TOrmField& ATarget, const QString& ASchema, const QString& AItem) const;
    // The same for the items of many lines at once, read in one statement per hundred
    // items: the price text (four decimals) by item code; an item without one is left out.
    QHash<QString, QString> GetRawPrices(const QString& ASchema, const QStringList& AItems) const;
    // The stored price into the field of the schema's type: unit ("N"), points ("P")
    // or tax included ("T"). False when none holds a value.
    bool GetPrice(TOrmField& AUnit, TOrmField& APoints, TOrmField& ATaxIncluded, const QString& ASchema,
                  const QString& AItem) const;

    const QList<TChoiceEntry>& ApplyToList() const { return FApplyTo; }
    const QList<TChoiceEntry>& PriceTypeList() const { return FPriceTypes; }
    const QList<TTaxChoice>& Taxes() const { return FTaxes; }
    // Reads the taxes of the tax lists again.
    void RefreshTaxes();
    TQuery& QueryTaxes() const { return *FQTaxes; }
    TQuery& QueryPriceList() const { return *FQPriceList; }

protected:
    TMasterFailureTexts FailureTexts() const override;

private:
    void InsertSchema(TCustomOrm& ARecord);
    // The price row of the item in the schema with its type, point value and tax, opened.
    std::unique_ptr<TQuery> PriceQuery(const QString& ASchema, const QString& AItem) const;
    void FillChoiceLists();

    TIntlPriceSchema FIntl{TLanguageLocation::en_GB};
    std::unique_ptr<TQuery> FQTaxes;
    std::unique_ptr<TQuery> FQPriceList;
    QList<TChoiceEntry> FApplyTo;
    QList<TChoiceEntry> FPriceTypes;
    QList<TTaxChoice> FTaxes;
};
