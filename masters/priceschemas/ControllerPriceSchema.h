#pragma once

#include "ControllerMasterData.h"
#include "IntlPriceSchema.h"
#include "ModelPriceSchema.h"

class QComboBox;
class TPriceSchemaView;

// The price-schema screen, and without a window the schema and price lookups of the
// document screens. A clone accepted under a new code takes the origin's price list
// with it, in the same transaction as its insert.
class TPriceSchemaController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TPriceSchemaController(TSetup& ASetup);

    TPriceSchemaModel& Model() const { return static_cast<TPriceSchemaModel&>(MasterModel()); }
    TPriceSchemaView* PriceSchemaView() const;
    const TIntlPriceSchema& IntlPriceSchema() const { return FIntlPriceSchema; }
    bool ClonePriceList() const { return FClonePriceList; }
    const QString& OriginCD_SCHEMA() const { return FOriginCD_SCHEMA; }

    // The schema of that code, owned by the caller; an empty record when none has it.
    std::unique_ptr<TPriceSchemaOrm> GetPriceSchema(const QString& ACode) const {
        return Model().GetPriceSchema(ACode);
    }
    // The three price fields from the schema and item codes; cleared when a code is null.
    bool GetCurrentPrice(TOrmField& AUnit, TOrmField& APoints, TOrmField& ATaxIncluded,
                         const TOrmField& ASchema, const TOrmField& AItem) const;
    bool GetCurrentRawPrice(TOrmField& AUnit, const TOrmField& ASchema, const TOrmField& AItem) const;
    // Also: the taxes screen saved or deleted a tax, so the tax lists are read again.
    void MessageListener(int ASenderID, int AMessageID) override;

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    QString ReportCaption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    QString DragClass() const override { return QStringLiteral("TPriceSchemaOrm"); }
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    void Cloned(const TCustomOrm& AOrigin) override;
    void Save(TCustomOrm& AEdited, TEditState AState) override;
    void Cancelled() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillLists(TPriceSchemaView& AView);
    void FillTaxLists(TPriceSchemaView& AView);
    void FollowTax(QComboBox* AChanged);
    // The Delete key in a list empties its column while editing.
    bool ClearList(QComboBox* AList);

    TIntlPriceSchema FIntlPriceSchema;
    bool FClonePriceList = false;
    QString FOriginCD_SCHEMA;
};
