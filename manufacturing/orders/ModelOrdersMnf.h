#pragma once

#include "ControllerSeries.h"
#include "Corvelan.AttachedFiles.h"
#include "DocumentStore.h"
#include "ModelCustomDocuments.h"
#include "ORMOrderMnf.h"
#include "ORMSeries.h"
#include "OrderLineDeployment.h"

#include <QVariantList>

#include <memory>
#include <vector>

class TConfigMemberOrm;
class TCustomerOrm;
class TItemOrm;

// The walked queries of the manufacturing-order model.
struct TDataModuleOrdersMnf {
    std::unique_ptr<TQuery> QOrdersMnf;    // the header list
    std::unique_ptr<TQuery> QOrdMnfStates; // the state history of one order
    std::unique_ptr<TQuery> QSeries;       // the active series
    std::unique_ptr<TQuery> QColors;       // the colour master with pictures
    // The colours of one order (ID_ORD_MNF, NM_COLOR, CD_COLOR, DS_COLOR, ALPHA_COLOR).
    std::vector<QVariantList> OrdMnfColors;
    // The colour master the line editors offer (CD_COLOR, DS_COLOR, HAS_ORIENTATION,
    // ALPHA_COLOR), narrowed by ResctrictColors.
    std::vector<QVariantList> Color;
};

// The manufacturing orders: the header list, one order's load, save and delete through
// the shared document store (the order's colours, and each line's property values and
// component tree, with them), their defaults and checks, colours, files and states.
class TOrdersMnfModel : public TCustomDocumentsModel {
public:
    TOrdersMnfModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TOrdersMnfModel() override;

    void DoInitialize() override;
    // The report datasets, in order: the customers, the order list, the lines and the
    // components of the order last loaded, the colour masters, the screen's lists, the
    // order's state and the series.
    void InitializeReports() override;
    QList<TDocumentReportLookup> ReportLookups() const override;
    TDataModuleOrdersMnf& DataModule() { return DM; }

    // Every order, in series and number order.
    void Refresh();
    TQuery& List() const { return *DM.QOrdersMnf; }

    // The order with its lines (without their trees); "Original document not found! <id>"
    // when no order has that identifier.
    std::unique_ptr<TOrderMnfOrm> LoadDocument(const QString& AId);
    void LoadDocument(const QString& AId, TOrderMnfOrm& AOrder);
    // The stored lines of the order, with their read columns.
    void LoadLines(TOrderMnfOrm& AOrder);
    // Header, number, colours and every line with its values and tree in one
    // transaction (see TDocumentStore::Save).
    int SaveDocument(TSeriesController& ASeries, TOrderMnfOrm& AOrder, TNumbering ANumbering, bool AIsNew);
    // The order with everything hanging from it, in one transaction; "Record not found!"
    // without it, "Delete Imposible! ..." when the database refuses.
    void DeleteDocument(const QString& AId);
    int GetNextLN_NUMBER(const QString& AId) const;
    // Whether the order joined a batch, a shipment or a load sheet (which keep it).
    bool InProduction(const QString& AId) const;
    TDocumentStore& Store() { return FStore; }

    // The first order series by code, active or not; empty when there is none.
    QString GetDefaultValueForCD_SERIE() const { return FStore.DefaultSeries(); }
    // A new order: identifier, default series with its proposed number, today, the
    // initial state, the series' tax regime ("N" without one) and the "N" flags.
    void SetDefaultValues(TOrderMnfOrm& AOrder);
    static void SetDefaultLineValues(TLinOrdMnfOrm& ALine, const QString& AIdDocument);
    static void SetDataToCustomer(TOrderMnfOrm& AOrder, const TCustomerOrm& ACustomer);
    // The item into the line: code, description, quantity 1 when empty, the item's own
    // tax (none for an unknown item or tax) in regime "N", the schema's price, measures,
    // station, flags and the item's property values.
    void SetDataToLine(const TOrderMnfOrm& AOrder, const TItemOrm& AItem, TLinOrdMnfOrm& ALine);
    // What the line's item gives it for its expansion, as taking the item into the line
    // does: the item's measures, station and property values (with their limits). The
    // line's price, quantity and taxes stay. False when the item is unknown.
    bool SetItemMeasuresToLine(TLinOrdMnfOrm& ALine);
    // The item's tax code; empty when the item or its tax is unknown.
    QString GetCD_TAX(const QString& AItemCode) const;

    bool BusinessRulesValidate(const TOrderMnfOrm& AOrder);
    bool LineBusinessRulesValidate(const TLinOrdMnfOrm& ALine);
    bool CustomerExists(const QString& ACode) const;
    bool ItemExists(const QString& ACode) const;
    bool ExistsCD_ITEM(const QString& ACode) const;
    bool ColorRequired(const QString& AItemCode) const;
    bool ExistsPrevDLN_SLS(const QString& AId) const {
        return FStore.ExistsIn(QStringLiteral("LIN_DLN_SLS"), AId);
    }
    bool ExistsPrevINV_SLS(const QString& AId) const {
        return FStore.ExistsIn(QStringLiteral("LIN_INV_SLS"), AId);
    }
    void GetRelatedFields(const QString& AItemCode, QString& AFamily, QString& AItemType) const;
    void FillRelatedFields(TCmpOrdMnfOrm& AComponent) const;

    // The order's colours, replaced in one transaction, then listed again.
    void SaveOrdMnfColors(const QString& AId, TOrdMnfColorList& AColors);
    void RefreshOrdMnfColors(const QString& AId);
    void GoFirstOrdMnfColor();
    void NextOrdMnfColor();
    bool OrdMnfColorsEOF() const { return FOrdMnfColorsEOF; }
    bool TableOrdMnfColorsIsEmpty() const { return DM.OrdMnfColors.empty(); }
    std::unique_ptr<TOrdMnfColorOrm> GetCurrentOrdMnfColor() const;
    // The colours the line editors offer: the whole master, or only these codes.
    void RefreshColor();
    void ResctrictColors(const QStringList& ACodes);
    const std::vector<QVariantList>& OfferedColors() const { return DM.Color; }
    // The RGBA text of an offered colour; "#FF000000" when none matches or it has none.
    QString GetCurrentALPHA_COLOR(const QString& ACode) const;

    // The state history of an order, oldest first.
    void RefreshOrdMnfStates(const QString& AId);
    void GoFirstState();
    void NextState();
    bool StatesEOF() const { return FStatesEOF; }
    std::unique_ptr<TOrdMnfStateOrm> GetCurrentState() const;

    // The attached files of an order.
    TAttachedFiles FilesOf(const QString& AId) const;
    void CloneFiles(const QString& AOrigin, const QString& ADestiny) { FStore.CloneFiles(AOrigin, ADestiny); }

    // The active order series by priority.
    void RefreshSeries();
    void SeriesNext();
    bool SeriesEOF() const { return FSeriesEOF; }
    std::unique_ptr<TSeriesOrm> GetCurrentSerie() const;
    // A list of the order screen (a report key), open on its first row.
    std::unique_ptr<TQuery> OpenLookup(const QString& AKey) const;

    // The line's tree replaced by the expansion of its item under the line's values and
    // property values; rsModified unless new.
    void DeployComposition(TLinOrdMnfOrm& ALine);
    // The stored order's lines whose pieces are those of values they no longer hold deployed
    // again from their values now, and stored with it in one transaction; their figures stay.
    // The lines deployed, with what had changed; none when none had. Raises
    // EcvDocumentChangedByAnotherUser when the order changed while it was read.
    std::vector<TChangedLine> DeployChangedLines(TSeriesController& ASeries, const QString& AId);
    // The component's children replaced by the expansion of its item.
    void DeployComposition(const TDisplayFormats& AFormats, TLinOrdMnfOrm& ALine, TCmpOrdMnfOrm& AComponent);
    // A new component of the item under the line, priced by the order's schema.
    std::unique_ptr<TCmpOrdMnfOrm> GetComponentFromItemData(const TOrderMnfOrm& AOrder,
                                                            const TLinOrdMnfOrm& ALine,
                                                            const TItemOrm& AItem) const;
    // The line's stored property values and tree.
    void LoadComposition(TLinOrdMnfOrm& ALine);
    void LoadPropertiesOfLine(TLinOrdMnfOrm& ALine);
    bool ComponentBusinessRulesValidate(const TCmpOrdMnfOrm& AComponent);

private:
    void InsertLevelIntoComposition(TCmpOrdMnfList& AParent,
                                    const std::vector<std::unique_ptr<TConfigMemberOrm>>& AMembers,
                                    const TLinOrdMnfOrm& ALine, QChar ADrawing);
    void LoadComponents(TLinOrdMnfOrm& ALine);
    bool ReadTaxInto(const TOrderMnfOrm& AOrder, const QString& ACode, TLinOrdMnfOrm& ALine);
    bool Exists(const QStringList& ASQL, const QString& AParam, const QString& AValue) const;

    TDataModuleOrdersMnf DM;
    TDocumentStore FStore;
    QString FCurrentId; // the order last loaded
    QString FStatesId;
    bool FEOF = true;
    bool FStatesEOF = true;
    bool FSeriesEOF = true;
    bool FOrdMnfColorsEOF = true;
    size_t FOrdMnfColor = 0;
    std::unique_ptr<TQuery> FComponents;
};

// Hands the order list to the list-query registry.
void RegisterOrdersMnfListQuery();
