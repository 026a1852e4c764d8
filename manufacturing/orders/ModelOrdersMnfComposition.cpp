// The component tree of an order line: its deployment from the item's configuration, a
// component made from an item, the tree and the property values read back.
#include "Corvelan.Exceptions.h"
#include "DMOrdersMnf.h"
#include "IntlOrdersMnf.h"
#include "ModelConfigurations.h"
#include "ModelItems.h"
#include "ModelOrdersMnf.h"
#include "ModelOrdersMnfStorage.h"
#include "ModelPriceSchema.h"
#include "ORMItems.h"
#include "OrderLineDeployment.h"
#include "OrderPieceMeasures.h"

#include <QHash>

namespace {

// The columns an item record shares with an order line.
const QStringList& SharedWithItem() {
    static const QStringList columns{
        QStringLiteral("CD_ITEM"), QStringLiteral("CD_COLOR"), QStringLiteral("QTY_QUANTITY"),
        QStringLiteral("PRICE"),   QStringLiteral("COST"),     QStringLiteral("DIM_X"),
        QStringLiteral("DIM_Y"),   QStringLiteral("DIM_Z"),    QStringLiteral("CD_MNF_STATION"),
        QStringLiteral("CD_TAX"),  QStringLiteral("PRC_TAX")};
    return columns;
}

// The line's property values as fields of the precursor: a property named like one of
// its fields writes that field.
void AddLineProperties(const TLinOrdMnfOrm& ALine, TItemOrm& APrecursor) {
    QList<QVariant> values; // closing the record to add fields clears it
    bool added = false;
    for (const auto& property : ALine.Properties()) {
        const QString name = property->Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString().trimmed();
        if (name.isEmpty() || APrecursor.DataSet().FindField(name)) continue;
        if (!added) {
            for (int i = 0; i < APrecursor.DataSet().FieldCount(); ++i)
                values << APrecursor.DataSet().Field(i).AsVariant();
            APrecursor.DataSet().Close();
        }
        added = true;
        AddPropertyField(APrecursor, name, property->Field(QStringLiteral("DATA_TYPE")).AsString().trimmed(),
                         static_cast<int>(property->Field(QStringLiteral("MAX_LENGTH")).AsInteger()),
                         static_cast<int>(property->Field(QStringLiteral("DECIMAL_POSITIONS")).AsInteger()));
    }
    if (!added) return;
    APrecursor.DataSet().CreateDataSet();
    APrecursor.New();
    for (int i = 0; i < values.size(); ++i)
        APrecursor.DataSet().Field(i).SetAsVariant(values.at(i));
    APrecursor.Post();
}

void AssignPropertyValues(const TLinOrdMnfOrm& ALine, TItemOrm& APrecursor) {
    if (APrecursor.State() != dsEdit && APrecursor.State() != dsInsert)
        throw Exception(TIntlOrdersMnf(TLanguageLocation::en_GB).MsgLoadPropertyNotWellCalled);
    for (const auto& property : ALine.Properties()) {
        TOrmField* field =
            APrecursor.FindField(property->Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString().trimmed());
        if (!field) continue;
        const TOrmField& value = property->Field(QStringLiteral("PROPERTY_VALUE"));
        if (value.IsNull() || (value.AsString().isEmpty() && !IsTextKind(field->Kind())))
            field->Clear();
        else
            field->SetAsString(value.AsString());
    }
}

// The placement of the drawing in use ("1", "2" or "3") into the component's own.
void CopyPlacement(const TConfigMemberOrm& AMember, TCmpOrdMnfOrm& AComponent, QChar ADrawing) {
    const QString suffix = ADrawing == u'2' || ADrawing == u'3' ? QString(ADrawing) : QStringLiteral("1");
    for (const char* column :
         {"ROT_X_", "ROT_Y_", "ROT_Z_", "POS_X_", "POS_Y_", "POS_Z_", "USE_OPAC_", "OPACITY_", "HIDE_"})
        AComponent.Field(QLatin1String(column) + QLatin1Char('1'))
            .Assign(AMember.Field(QLatin1String(column) + suffix));
}

} // namespace

void TOrdersMnfModel::InsertLevelIntoComposition(
    TCmpOrdMnfList& AParent, const std::vector<std::unique_ptr<TConfigMemberOrm>>& AMembers,
    const TLinOrdMnfOrm& ALine, QChar ADrawing) {
    // The pieces go where their line went: its batch, shipment and load sheet.
    static const QStringList groups{QStringLiteral("ID_BATCH"), QStringLiteral("ID_SHIPMENT"),
                                    QStringLiteral("ID_LOAD_SHEET")};
    for (const auto& member : AMembers) {
        TCmpOrdMnfOrm& component = *AParent.emplace_back(std::make_unique<TCmpOrdMnfOrm>(DisplayFormats()));
        component.SetOwnerList(&AParent);
        component.Edit();
        component.LineState = rsNew;
        component.Field(QStringLiteral("ID_ORD_MNF")).Assign(ALine.Field(QStringLiteral("ID_ORD_MNF")));
        component.Field(QStringLiteral("LN_ORD_MNF")).Assign(ALine.Field(QStringLiteral("LN_ORD_MNF")));
        for (const QString& group : groups) {
            const TOrmField* value = ALine.FindField(group);
            if (TOrmField* own = component.FindField(group); own && value && !value->AsString().isEmpty())
                own->SetAsString(value->AsString());
        }
        component.Field(QStringLiteral("LN_PARENT")).SetAsInteger(-1);
        component.Field(QStringLiteral("LN_COMPOSITION"))
            .SetAsInteger(static_cast<qint64>(AParent.size()) + 1);
        component.Field(QStringLiteral("ANNULLED")).SetAsString(QStringLiteral("N"));
        // The station the configuration gives the member makes the component: the factory's
        // stations and their forms read it from the stored tree.
        for (const char* column :
             {"CD_COMPONENT", "DS_COMPONENT", "DS_PIECE", "CD_COLOR", "QTY_QUANTITY", "DIM_X", "DIM_Y",
              "DIM_Z", "LAYOUT", "ORIENTATION", "PRICE", "CD_MNF_STATION"})
            component.Field(QLatin1String(column)).Assign(member->Field(QLatin1String(column)));
        CopyPlacement(*member, component, ADrawing);
        component.Post();
        if (!member->Configuration().empty())
            InsertLevelIntoComposition(component.Composition(), member->Configuration(), ALine, ADrawing);
    }
}

void TOrdersMnfModel::DeployComposition(TLinOrdMnfOrm& ALine) {
    const QString drawing = ALine.Field(QStringLiteral("WHICH_DRAW")).AsString();
    // The item as stored, with its own property fields and values, under the line's.
    std::unique_ptr<TItemOrm> precursor = TItemsModel(DBController(), DisplayFormats(), false)
                                              .GetCurrent(ALine.Field(QStringLiteral("CD_ITEM")).AsString());
    // The precursor is evaluated, never stored: the line's nulls clear its values.
    for (TOrmField* field : precursor->Fields())
        field->SetRequired(false);
    AddLineProperties(ALine, *precursor);
    precursor->Edit();
    for (const QString& column : SharedWithItem())
        precursor->Field(column).Assign(ALine.Field(column));
    precursor->Field(QStringLiteral("QTY_QUANTITY"))
        .SetAsFixed(ALine.Field(QStringLiteral("QTY_QUANTITY")).AsFixed());
    AssignPropertyValues(ALine, *precursor);
    precursor->Post();

    TConfigurationsModel configurations(DBController(), DisplayFormats(), true);
    configurations.SetShowMessage([this](const QString& AText) { ShowMessage(AText); });
    configurations.LoadConfiguration(
        *precursor, precursor->Configuration(), precursor->Field(QStringLiteral("CD_MNF_STATION")).AsString(),
        precursor->Field(QStringLiteral("DS_MNF_STATION")).AsString(), QString());
    ALine.Composition().clear();
    InsertLevelIntoComposition(ALine.Composition(), precursor->Configuration(), ALine,
                               drawing.isEmpty() ? QChar(u'1') : drawing.at(0));
    ALine.SetCompositionLoaded(true);
    LineDeployment::Deployed(ALine);
    if (ALine.LineState != rsNew) ALine.LineState = rsModified;
    // A piece measured zero or less is kept, marked, and the user is told which.
    PieceMeasures::MarkTree(Language, ALine.Composition());
    const QString warning = PieceMeasures::LineWarning(Language, ALine.Composition());
    if (!warning.isEmpty()) ShowMessage(warning);
}

std::vector<TChangedLine> TOrdersMnfModel::DeployChangedLines(TSeriesController& ASeries,
                                                              const QString& AId) {
    const std::unique_ptr<TOrderMnfOrm> order = LoadDocument(AId);
    const QString number = order->Field(QStringLiteral("CD_SERIES")).AsString().trimmed() + u'-' +
                           order->Field(QStringLiteral("NM_ORD_MNF")).AsString();
    std::vector<TChangedLine> deployed;
    for (const auto& line : order->Lines) {
        std::vector<TDeploymentChange> changes = LineDeployment::ChangesOf(*line);
        if (changes.empty()) continue;
        LoadComposition(*line);
        DeployComposition(*line);
        line->SetSaveDeploy(true);
        deployed.push_back({number, line->Field(QStringLiteral("LN_ORD_MNF")).AsInteger(),
                            line->Field(QStringLiteral("CD_ITEM")).AsString().trimmed(), std::move(changes)});
    }
    if (!deployed.empty()) SaveDocument(ASeries, *order, TNumbering::nmKeep, false);
    return deployed;
}

void TOrdersMnfModel::DeployComposition(const TDisplayFormats& AFormats, TLinOrdMnfOrm& ALine,
                                        TCmpOrdMnfOrm& AComponent) {
    TLinOrdMnfOrm line(AFormats);
    line.New();
    line.AssignDataFrom(ALine);
    const QString item = AComponent.Field(QStringLiteral("CD_COMPONENT")).AsString();
    line.Field(QStringLiteral("CD_ITEM")).SetAsString(item);
    const QString tax = GetCD_TAX(item);
    if (tax.isEmpty())
        line.Field(QStringLiteral("CD_TAX")).Clear();
    else
        line.Field(QStringLiteral("CD_TAX")).SetAsString(tax);
    line.Field(QStringLiteral("DESCRIPTION")).Assign(AComponent.Field(QStringLiteral("DS_COMPONENT")));
    for (const char* column : {"QTY_QUANTITY", "DIM_X", "DIM_Y", "DIM_Z", "LAYOUT", "CD_COLOR", "PRICE"})
        line.Field(QLatin1String(column)).Assign(AComponent.Field(QLatin1String(column)));
    // The line holds one station: the first of the component's path.
    const QString station =
        OrdersMnfStorage::FirstStation(AComponent.Field(QStringLiteral("MNF_PATH")).AsString());
    if (station.isEmpty())
        line.Field(QStringLiteral("CD_MNF_STATION")).Clear();
    else
        line.Field(QStringLiteral("CD_MNF_STATION")).SetAsString(station);
    line.Post();
    for (const auto& property : ALine.Properties())
        line.Properties().push_back(property->Clone());
    DeployComposition(line);
    AComponent.Composition().clear();
    for (const auto& child : line.Composition()) {
        auto copy = child->Clone();
        copy->SetOwnerList(&AComponent.Composition());
        AComponent.Composition().push_back(std::move(copy));
    }
}

std::unique_ptr<TCmpOrdMnfOrm> TOrdersMnfModel::GetComponentFromItemData(const TOrderMnfOrm& AOrder,
                                                                         const TLinOrdMnfOrm& ALine,
                                                                         const TItemOrm& AItem) const {
    auto component = std::make_unique<TCmpOrdMnfOrm>(DisplayFormats());
    component->New();
    component->Field(QStringLiteral("ID_ORD_MNF")).Assign(ALine.Field(QStringLiteral("ID_ORD_MNF")));
    component->Field(QStringLiteral("LN_ORD_MNF")).Assign(ALine.Field(QStringLiteral("LN_ORD_MNF")));
    component->Field(QStringLiteral("LN_PARENT")).SetAsInteger(-1);
    component->Field(QStringLiteral("LN_COMPOSITION")).SetAsInteger(-1);
    component->Field(QStringLiteral("ANNULLED")).SetAsString(QStringLiteral("N"));
    const QString code = AItem.Field(QStringLiteral("CD_ITEM")).AsString();
    component->Field(QStringLiteral("CD_COMPONENT")).SetAsString(code);
    component->Field(QStringLiteral("DS_COMPONENT")).Assign(AItem.Field(QStringLiteral("DS_ITEM")));
    component->Field(QStringLiteral("QTY_QUANTITY")).SetAsInteger(1);
    TPriceSchemaModel(DBController(), DisplayFormats(), false)
        .GetRawPrice(component->Field(QStringLiteral("PRICE")),
                     AOrder.Field(QStringLiteral("CD_SCHEMA")).AsString(), code);
    component->Field(QStringLiteral("MNF_PATH")).Assign(AItem.Field(QStringLiteral("CD_MNF_STATION")));
    const QString station =
        OrdersMnfStorage::FirstStation(AItem.Field(QStringLiteral("CD_MNF_STATION")).AsString()).trimmed();
    if (!station.isEmpty()) component->Field(QStringLiteral("CD_MNF_STATION")).SetAsString(station);
    for (const char* column : {"CD_PACKAGE_TYPE", "DIM_X", "DIM_Y", "DIM_Z", "CD_COLOR"})
        component->Field(QLatin1String(column)).Assign(AItem.Field(QLatin1String(column)));
    component->Field(QStringLiteral("ORIENTATION")).SetAsString(QStringLiteral("H"));
    component->Field(QStringLiteral("LAYOUT")).SetAsString(QStringLiteral("D"));
    for (const char* column : {"ROT_X_1", "ROT_Y_1", "ROT_Z_1", "POS_X_1", "POS_Y_1", "POS_Z_1"})
        component->Field(QLatin1String(column)).SetAsInteger(0);
    component->Post();
    return component;
}

void TOrdersMnfModel::LoadComposition(TLinOrdMnfOrm& ALine) {
    LoadPropertiesOfLine(ALine);
    LoadComponents(ALine);
    ALine.SetCompositionLoaded(true);
}

// One statement per line, in number order: a parent is stored before its children, so
// each row finds its parent already read.
void TOrdersMnfModel::LoadComponents(TLinOrdMnfOrm& ALine) {
    if (!FComponents) FComponents = DBController().GetQuery(DMOrdersMnf::ComponentsOfLine());
    TQuery& query = *FComponents;
    query.SetKeyParam(QStringLiteral("prmID_ORD_MNF"), ALine.Field(QStringLiteral("ID_ORD_MNF")).AsString(),
                      32);
    query.SetParam(QStringLiteral("prmLN_ORD_MNF"), ALine.Field(QStringLiteral("LN_ORD_MNF")).AsInteger());
    ALine.Composition().clear();
    const TCmpOrdMnfOrm empty(DisplayFormats());
    QHash<qint64, TCmpOrdMnfOrm*> byNumber;
    int parentColumn = -1;
    int numberColumn = -1;
    for (query.Open(); !query.Eof(); query.Next()) {
        if (parentColumn < 0) {
            parentColumn = query.FieldIndex(QStringLiteral("LN_PARENT"));
            numberColumn = query.FieldIndex(QStringLiteral("LN_COMPOSITION"));
        }
        TCmpOrdMnfOrm* parent = byNumber.value(query.Value(parentColumn).toLongLong());
        // A row whose parent is missing stays in the tree, at its top.
        TCmpOrdMnfList& list = parent ? parent->Composition() : ALine.Composition();
        TCmpOrdMnfOrm& component = *list.emplace_back(empty.CopyOfRecord());
        component.SetOwnerList(&list);
        component.New();
        for (int i = 0; i < query.FieldCount(); ++i)
            component.DataSet().Field(i).SetAsVariant(query.Value(i));
        component.Post();
        byNumber.insert(query.Value(numberColumn).toLongLong(), &component);
    }
    query.Release();
}

void TOrdersMnfModel::LoadPropertiesOfLine(TLinOrdMnfOrm& ALine) {
    auto query = DBController().GetQuery(DMOrdersMnf::PropertiesOfLine);
    query->SetKeyParam(QStringLiteral("prmID_ORD_MNF"), ALine.Field(QStringLiteral("ID_ORD_MNF")).AsString(),
                       32);
    query->SetParam(QStringLiteral("prmLN_ORD_MNF"), ALine.Field(QStringLiteral("LN_ORD_MNF")).AsInteger());
    ALine.Properties().clear();
    const TOrmField& item = ALine.Field(QStringLiteral("CD_ITEM"));
    for (query->Open(); !query->Eof(); query->Next()) {
        auto property = std::make_unique<TItemPropertyOrm>(DisplayFormats());
        property->New();
        property->Field(QStringLiteral("CD_ITEM")).Assign(item);
        for (int i = 0; i < query->FieldCount(); ++i)
            if (TOrmField* field = property->FindField(query->FieldName(i)))
                field->SetAsVariant(query->Value(i));
        property->Post();
        ALine.Properties().push_back(std::move(property));
    }
}

bool TOrdersMnfModel::ComponentBusinessRulesValidate(const TCmpOrdMnfOrm& AComponent) {
    const TIntlOrdersMnf texts(Language);
    const QString code = AComponent.Field(QStringLiteral("CD_COMPONENT")).AsString();
    if (!ItemExists(code)) {
        ShowMessage(texts.MsgItemCodeNotFound);
        return false;
    }
    if (ColorRequired(code) && AComponent.Field(QStringLiteral("CD_COLOR")).IsNull()) {
        ShowMessage(texts.MsgItemColorNeeded);
        return false;
    }
    return true;
}
