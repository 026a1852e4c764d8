#include "OrdersMnfDatabase.h"

const QString OrdersMnfDatabase::Iban = QStringLiteral("ES9121000418450200051332XY12345678");

OrdersMnfDatabase::OrdersMnfDatabase() {
    Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("U1")}});
    Add(QStringLiteral("DOC_STATES"), {{QStringLiteral("CD_DOC_STATE"), QStringLiteral("IN_COURSE")},
                                       {QStringLiteral("DS_DOC_STATE"), QStringLiteral("In course")}});
    Add(QStringLiteral("DOC_TYPES"), {{QStringLiteral("CD_DOC_TYPE"), QStringLiteral("ORD_MNF")},
                                      {QStringLiteral("DS_DOC_TYPE"), QStringLiteral("Manufacturing orders")},
                                      {QStringLiteral("INITIAL_STATE"), QStringLiteral("IN_COURSE")}});
    Add(QStringLiteral("SERIES"), {{QStringLiteral("CD_SERIES"), QStringLiteral("OM")},
                                   {QStringLiteral("DOCUMENT"), QStringLiteral("ORD_MNF")},
                                   {QStringLiteral("DS_SERIES"), QStringLiteral("Orders")},
                                   {QStringLiteral("COUNTER"), 0},
                                   {QStringLiteral("ACTIVE"), QStringLiteral("Y")},
                                   {QStringLiteral("IS_MANUAL"), QStringLiteral("N")},
                                   {QStringLiteral("VAT_REGIME"), QStringLiteral("N")}});
    Add(QStringLiteral("CUSTOMERS"), {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C1")},
                                      {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Carpentry Ltd")},
                                      {QStringLiteral("IBAN"), Iban}});
    Add(QStringLiteral("MNF_STATIONS"), {{QStringLiteral("CD_MNF_STATION"), QStringLiteral("A1")},
                                         {QStringLiteral("DS_MNF_STATION"), QStringLiteral("Cutting")}});
    AddProperty(QStringLiteral("LEN"), QStringLiteral("N"));
    AddProperty(QStringLiteral("FIN"), QStringLiteral("V"), 20);
    AddProperty(QStringLiteral("DIM_X"), QStringLiteral("N"));
    for (const char* code : {"TOP", "P", "P1", "P11", "Q"})
        AddItem(QLatin1String(code), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F01")},
                                      {QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("STD")}});
    Row(QStringLiteral("TOP"), 0, QStringLiteral("P"),
        {{QStringLiteral("FORMULA_DIM_X"), QStringLiteral("DIM_X")}});
    Row(QStringLiteral("TOP"), 1, QStringLiteral("Q"),
        {{QStringLiteral("FORMULA_DIM_Y"), QStringLiteral("LEN * 2")}});
    Row(QStringLiteral("P"), 0, QStringLiteral("P1"));
    Row(QStringLiteral("P1"), 0, QStringLiteral("P11"));
}

void OrdersMnfDatabase::Row(const QString& parent, int number, const QString& component,
                            const QVariantMap& values) {
    QVariantMap row{{QStringLiteral("CD_PARENT"), parent},
                    {QStringLiteral("NM_COMPONENT"), number},
                    {QStringLiteral("FORMULA_CD_COMPONENT"), u'"' + component + u'"'},
                    {QStringLiteral("FORMULA_QTY_QUANTITY"), QStringLiteral("QTY_QUANTITY")},
                    {QStringLiteral("FORMULA_ROT_X_1"), QStringLiteral("10")},
                    {QStringLiteral("FORMULA_ROT_X_2"), QStringLiteral("20")},
                    {QStringLiteral("DS_PIECE"), component}};
    row.insert(values);
    Add(QStringLiteral("CONFIGURATIONS"), row);
}

std::unique_ptr<TSetup> OrdersMnfDatabase::NewSetup() const {
    return WorkstationSetup(*this, QStringLiteral("U1"));
}

qint64 OrdersMnfDatabase::Rows(const QString& table, const QString& id) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ORD_MNF = :id").arg(table), {{"id", id}});
}

std::unique_ptr<TOrderMnfOrm> NewOrder(const QString& id) {
    auto order = std::make_unique<TOrderMnfOrm>(TDisplayFormats());
    order->New();
    const std::pair<const char*, const char*> values[] = {
        {"ID_ORD_MNF", nullptr},  {"CD_SERIES", "OM"}, {"CD_DOC_STATE", "IN_COURSE"},
        {"CD_CUSTOMER", "C1"},    {"PRICE_TYPE", "N"}, {"VAT_REGIME", "N"},
        {"ACCOUNT_BLOCKED", "N"}, {"IS_URGENT", "N"},  {"IS_CLAIM", "N"},
        {"SURCHARGE", "N"},       {"IS_EXPORT", "N"},  {"WITHHOLDING_PAYED", "N"},
        {"CD_SCHEMA", "DEF"}};
    for (const auto& [column, value] : values)
        order->Field(QLatin1String(column)).SetAsString(value ? QString::fromLatin1(value) : id);
    order->Field(QStringLiteral("NM_ORD_MNF")).SetAsInteger(1);
    order->Field(QStringLiteral("DTE_ORD_MNF")).SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    order->Post();
    return order;
}

TLinOrdMnfOrm& AddLine(TOrderMnfOrm& order, const QString& description, const QString& drawing) {
    auto line = std::make_unique<TLinOrdMnfOrm>(TDisplayFormats());
    TOrdersMnfModel::SetDefaultLineValues(*line, order.Field(QStringLiteral("ID_ORD_MNF")).AsString());
    line->Edit();
    line->Field(QStringLiteral("LN_ORD_MNF")).Clear();
    line->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TOP"));
    line->Field(QStringLiteral("DESCRIPTION")).SetAsString(description);
    line->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QStringLiteral("2"));
    line->Field(QStringLiteral("DIM_X")).SetAsString(QStringLiteral("100"));
    line->Field(QStringLiteral("CD_MNF_STATION")).SetAsString(QStringLiteral("A1"));
    line->Field(QStringLiteral("WHICH_DRAW")).SetAsString(drawing);
    line->Field(QStringLiteral("PRICE")).SetAsString(QStringLiteral("12.5"));
    line->Post();
    line->LineState = rsNew;
    for (const auto& [type, value] : {std::pair{"LEN", "30"}, std::pair{"FIN", "Oak"}}) {
        auto property = std::make_unique<TItemPropertyOrm>(TDisplayFormats());
        property->New();
        property->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TOP"));
        property->Field(QStringLiteral("CD_PROPERTY_TYPE")).SetAsString(QLatin1String(type));
        property->Field(QStringLiteral("DATA_TYPE"))
            .SetAsString(QLatin1String(type) == QLatin1String("LEN") ? "N" : "V");
        property->Field(QStringLiteral("MAX_LENGTH")).SetAsInteger(20);
        property->Field(QStringLiteral("PROPERTY_VALUE")).SetAsString(QLatin1String(value));
        property->Post();
        line->Properties().push_back(std::move(property));
    }
    return order.AddLine(std::move(line));
}

QString Shape(const TCmpOrdMnfList& components) {
    QStringList parts;
    for (const auto& component : components) {
        QString part = component->Field(QStringLiteral("CD_COMPONENT")).AsString();
        if (!component->Composition().empty()) part += u'(' + Shape(component->Composition()) + u')';
        parts << part;
    }
    return parts.join(u' ');
}

QString Numbers(const TCmpOrdMnfList& components) {
    QStringList parts;
    for (const auto& component : components) {
        parts << QStringLiteral("%1=%2/%3")
                     .arg(component->Field(QStringLiteral("CD_COMPONENT")).AsString())
                     .arg(component->Field(QStringLiteral("LN_COMPOSITION")).AsInteger())
                     .arg(component->Field(QStringLiteral("LN_PARENT")).AsInteger());
        if (!component->Composition().empty()) parts << Numbers(component->Composition());
    }
    return parts.join(u' ');
}

void GiveOnePieceToCut(TLinOrdMnfOrm& line) {
    line.Properties().clear();
    auto panel = std::make_unique<TCmpOrdMnfOrm>(TDisplayFormats());
    panel->New();
    for (const auto& [column, value] :
         {std::pair{"CD_COMPONENT", "SIDE"}, std::pair{"DS_PIECE", "Side panel"},
          std::pair{"QTY_QUANTITY", "2"}, std::pair{"DIM_X", "720"}, std::pair{"DIM_Y", "560"},
          std::pair{"DIM_Z", "19"}, std::pair{"ANNULLED", "N"}, std::pair{"CD_COLOR", "WHT"}})
        panel->Field(QLatin1String(column)).SetAsString(QLatin1String(value));
    panel->Post();
    panel->SetOwnerList(&line.Composition());
    line.Composition().push_back(std::move(panel));
    line.SetCompositionLoaded(true);
    line.SetSaveDeploy(true);
}

void Calculate(TOrderMnfOrm& order) {
    const TDocumentKind& kind = OrdMnfKind();
    for (const auto& line : order.Lines)
        WriteInEdit(*line, [&] { kind.CalcLine(*line, order); });
    WriteInEdit(order, [&] { kind.CalcDoc(order); });
}
