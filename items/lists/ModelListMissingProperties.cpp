#include "ModelListMissingProperties.h"

#include "ConfigEditBracket.h"
#include "Corvelan.Query.h"
#include "ItemCodes.h"

namespace {

const QStringList MissingProperties{
    QStringLiteral("SELECT ITP.CD_ITEM, ITP.CD_PROPERTY_TYPE, PRT.DS_PROPERTY_TYPE, PRT.DATA_TYPE,"),
    QStringLiteral("PRT.ALLOW_NULL, PRT.MAX_LENGTH, PRT.WITH_SIGN, PRT.VALUE_RANGE, PRT.VALUE_MIN,"),
    QStringLiteral("PRT.VALUE_MAX, PRT.DECIMAL_POSITIONS, PRT.DEFAULT_VALUE, ITP.PROPERTY_VALUE"),
    QStringLiteral("FROM ITEM_PROPERTIES ITP"),
    QStringLiteral("LEFT JOIN PROPERTY_TYPES PRT ON PRT.CD_PROPERTY_TYPE = ITP.CD_PROPERTY_TYPE"),
    QStringLiteral("WHERE ITP.CD_ITEM = :prmCD_ITEM"),
    QStringLiteral("AND NOT EXISTS (SELECT 1 FROM ITEM_PROPERTIES OWN"),
    QStringLiteral("WHERE OWN.CD_ITEM = :prmCD_ITEM_OWN AND OWN.CD_PROPERTY_TYPE = ITP.CD_PROPERTY_TYPE)"),
    QStringLiteral("ORDER BY ITP.CD_PROPERTY_TYPE")};

} // namespace

TListMissingPropertiesModel::TListMissingPropertiesModel(TDBController& ADBController,
                                                         const TDisplayFormats& ADisplayFormats,
                                                         bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

TListMissingPropertiesModel::~TListMissingPropertiesModel() = default;

void TListMissingPropertiesModel::Refresh() {
    FEOF = true;
    FEmpty = true;
    Q = DBController().GetQuery(MissingProperties);
    Q->SetKeyParam(QStringLiteral("prmCD_ITEM"), FCD_PARENT, ItemCodeWidth);
    Q->SetKeyParam(QStringLiteral("prmCD_ITEM_OWN"), FCD_ITEM, ItemCodeWidth);
    Q->Open();
    FEOF = Q->Eof();
    FEmpty = FEOF;
}

bool TListMissingPropertiesModel::TableIsEmpty() const {
    return FEmpty;
}

void TListMissingPropertiesModel::Next() {
    if (!Q) return;
    Q->Next();
    FEOF = Q->Eof();
}

std::unique_ptr<TItemPropertyOrm> TListMissingPropertiesModel::GetCurrent() const {
    auto property = std::make_unique<TItemPropertyOrm>(DisplayFormats());
    GetCurrent(*property);
    return property;
}

void TListMissingPropertiesModel::GetCurrent(TItemPropertyOrm& AProperty) const {
    AProperty.New();
    if (Q && !Q->Eof()) LetOrm(*Q, AProperty);
    PostAllowingMissingValues(AProperty);
}
