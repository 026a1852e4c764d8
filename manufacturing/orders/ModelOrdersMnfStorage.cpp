#include "ModelOrdersMnfStorage.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Query.h"
#include "DMOrdersMnf.h"
#include "ItemCodes.h"
#include "ORMOrderMnf.h"

#include <QSet>

namespace OrdersMnfStorage {

namespace {

// Items read per statement; a shorter last batch repeats its last code.
constexpr int RelatedBatch = 32;

void SetText(TCustomOrm& ARecord, const QString& AColumn, const QString& AValue) {
    // A blank value clears the column; another is stored as it is.
    TOrmField& field = ARecord.Field(AColumn);
    if (AValue.trimmed().isEmpty())
        field.Clear();
    else
        field.SetAsString(AValue);
}

void CollectCodes(const TCmpOrdMnfList& AComposition, QStringList& ACodes, QSet<QString>& ASeen) {
    for (const auto& component : AComposition) {
        const QString code = component->Field(QStringLiteral("CD_COMPONENT")).AsString().trimmed();
        if (!ASeen.contains(code)) {
            ASeen.insert(code);
            ACodes << code;
        }
        CollectCodes(component->Composition(), ACodes, ASeen);
    }
}

// The line's key into every component of its tree, at every depth.
void TakeLineKey(const TLinOrdMnfOrm& ALine, TCmpOrdMnfList& AComposition) {
    const TOrmField& id = ALine.Field(QStringLiteral("ID_ORD_MNF"));
    const TOrmField& number = ALine.Field(QStringLiteral("LN_ORD_MNF"));
    for (const auto& component : AComposition) {
        component->SetOwnerList(&AComposition);
        TOrmField& ownId = component->Field(QStringLiteral("ID_ORD_MNF"));
        TOrmField& ownNumber = component->Field(QStringLiteral("LN_ORD_MNF"));
        if (ownId.AsString() != id.AsString() || ownNumber.AsInteger() != number.AsInteger() ||
            ownNumber.IsNull())
            WriteInEdit(*component, [&] {
                ownId.Assign(id);
                ownNumber.Assign(number);
            });
        TakeLineKey(ALine, component->Composition());
    }
}

void DeleteOfLine(TDBController& ADB, const QStringList& ASQL, const TLinOrdMnfOrm& ALine) {
    auto query = ADB.GetQuery(ASQL);
    TDBCustomModel::BindRecord(*query, ALine);
    query->ExecSQL();
}

void StoreProperties(TDBController& ADB, const TLinOrdMnfOrm& ALine) {
    DeleteOfLine(ADB, DMOrdersMnf::DeleteProperties, ALine);
    if (ALine.Properties().empty()) return;
    auto insert = ADB.GetQuery(DMOrdersMnf::InsertProperty);
    int number = 0;
    for (const auto& property : ALine.Properties()) {
        insert->SetParam(QStringLiteral("prmID_ORD_MNF"),
                         ALine.Field(QStringLiteral("ID_ORD_MNF")).AsString());
        insert->SetParam(QStringLiteral("prmLN_ORD_MNF"),
                         ALine.Field(QStringLiteral("LN_ORD_MNF")).AsInteger());
        insert->SetParam(QStringLiteral("prmNM_PROPERTY"), ++number);
        insert->SetParam(QStringLiteral("prmCD_PROPERTY_TYPE"),
                         property->Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString());
        const TOrmField& value = property->Field(QStringLiteral("PROPERTY_VALUE"));
        insert->SetParam(QStringLiteral("prmPROPERTY_VALUE"),
                         value.IsNull() ? QVariant() : value.AsVariant());
        insert->ExecSQL();
    }
}

// The stored tree of one line: numbers in pre-order, related columns from the items.
class TTreeWriter {
public:
    TTreeWriter(TDBController& ADB, QHash<QString, TItemRelated> AItems)
        : FItems(std::move(AItems)), FInsert(ADB.GetQuery(DMOrdersMnf::InsertComponent())) {}

    void Write(TCmpOrdMnfList& AComposition, const QString& AParentCode, const TItemRelated& AParent,
               const QString& ADestination, int AParentNumber) {
        for (const auto& component : AComposition) {
            TCmpOrdMnfOrm& node = *component;
            const TItemRelated item =
                FItems.value(node.Field(QStringLiteral("CD_COMPONENT")).AsString().trimmed());
            WriteInEdit(node, [&] {
                node.Field(QStringLiteral("LN_PARENT")).SetAsInteger(AParentNumber);
                node.Field(QStringLiteral("LN_COMPOSITION")).SetAsInteger(++FNumber);
                SetText(node, QStringLiteral("CD_FAMILY"), item.Family);
                SetText(node, QStringLiteral("CD_ITEM_TYPE"), item.ItemType);
                SetText(node, QStringLiteral("CD_PACKAGE_TYPE"), item.PackageType);
                SetText(node, QStringLiteral("PARENT_CD_COMPONENT"), AParentCode);
                SetText(node, QStringLiteral("PARENT_CD_FAMILY"), AParent.Family);
                SetText(node, QStringLiteral("PARENT_CD_ITEM_TYPE"), AParent.ItemType);
                SetText(node, QStringLiteral("DESTINATION"), ADestination);
            });
            TDBCustomModel::BindRecord(*FInsert, node);
            FInsert->ExecSQL();
            if (!node.Composition().empty())
                Write(node.Composition(), node.Field(QStringLiteral("CD_COMPONENT")).AsString(), item,
                      FirstStation(node.Field(QStringLiteral("MNF_PATH")).AsString()),
                      static_cast<int>(node.Field(QStringLiteral("LN_COMPOSITION")).AsInteger()));
        }
    }

private:
    QHash<QString, TItemRelated> FItems;
    std::unique_ptr<TQuery> FInsert;
    int FNumber = 1; // the first component stored is 2
};

void StoreTree(TDBController& ADB, TLinOrdMnfOrm& ALine, bool ANewLine) {
    if (!ANewLine) DeleteOfLine(ADB, DMOrdersMnf::DeleteComposition, ALine);
    if (ALine.Composition().empty()) return;
    const QString item = ALine.Field(QStringLiteral("CD_ITEM")).AsString();
    QStringList codes{item.trimmed()};
    QSet<QString> seen{item.trimmed()};
    CollectCodes(ALine.Composition(), codes, seen);
    const QHash<QString, TItemRelated> related = ReadRelated(ADB, codes);
    TTreeWriter writer(ADB, related);
    writer.Write(ALine.Composition(), item, related.value(item.trimmed()),
                 FirstStation(ALine.Field(QStringLiteral("CD_MNF_STATION")).AsString()), -1);
}

} // namespace

QString FirstStation(const QString& APath) {
    return APath.section(u'-', 0, 0);
}

bool StoresTree(const TLinOrdMnfOrm& ALine, bool ANewLine) {
    if (!ALine.SaveDeploy()) return false;
    return ANewLine || ALine.CompositionLoaded() || !ALine.Composition().empty();
}

QHash<QString, TItemRelated> ReadRelated(TDBController& ADB, const QStringList& ACodes) {
    QHash<QString, TItemRelated> items;
    QStringList codes;
    for (const QString& code : ACodes)
        if (!code.isEmpty() && code.size() <= ItemCodeWidth) codes << code;
    if (codes.isEmpty()) return items;
    auto query = ADB.GetQuery(DMOrdersMnf::RelatedOfItems(RelatedBatch));
    for (qsizetype start = 0; start < codes.size(); start += RelatedBatch) {
        const QStringList batch = codes.mid(start, RelatedBatch);
        for (int i = 0; i < RelatedBatch; ++i)
            query->SetParam(QStringLiteral("prmCD_ITEM%1").arg(i),
                            batch.at(std::min<qsizetype>(i, batch.size() - 1)));
        for (query->Open(); !query->Eof(); query->Next())
            items.insert(query->AsString(QStringLiteral("CD_ITEM")).trimmed(),
                         {query->AsString(QStringLiteral("CD_FAMILY")),
                          query->AsString(QStringLiteral("CD_ITEM_TYPE")),
                          query->AsString(QStringLiteral("CD_PACKAGE_TYPE"))});
        query->Close();
    }
    return items;
}

void WriteColors(TDBController& ADB, const QString& AId, TOrdMnfColorList& AColors) {
    auto remove = ADB.GetQuery(DMOrdersMnf::DeleteColors);
    remove->SetParam(QStringLiteral("prmID_ORD_MNF"), AId);
    remove->ExecSQL();
    if (AColors.empty()) return;
    auto insert = ADB.GetQuery(DMOrdersMnf::InsertColor);
    int place = 0;
    for (const auto& color : AColors) {
        ++place;
        TOrmField& id = color->Field(QStringLiteral("ID_ORD_MNF"));
        TOrmField& number = color->Field(QStringLiteral("NM_COLOR"));
        if (id.AsString() != AId || number.IsNull())
            WriteInEdit(*color, [&] {
                id.SetAsString(AId);
                if (number.IsNull()) number.SetAsInteger(place);
            });
        TDBCustomModel::BindRecord(*insert, *color);
        insert->ExecSQL();
    }
}

void StoreColors(TDBController& ADB, THeaderOrm& AHeader, bool /*ANewHeader*/) {
    auto* order = dynamic_cast<TOrderMnfOrm*>(&AHeader);
    if (!order || !order->SaveColors) return;
    WriteColors(ADB, order->Field(QStringLiteral("ID_ORD_MNF")).AsString(), order->Colors);
}

void StoreLine(TDBController& ADB, TCustomOrm& ALine, bool ANewLine) {
    auto* line = dynamic_cast<TLinOrdMnfOrm*>(&ALine);
    if (!line) return;
    TakeLineKey(*line, line->Composition());
    // A stored line whose values were never read keeps the stored ones.
    if (ANewLine || line->CompositionLoaded()) StoreProperties(ADB, *line);
    if (StoresTree(*line, ANewLine)) StoreTree(ADB, *line, ANewLine);
}

} // namespace OrdersMnfStorage
