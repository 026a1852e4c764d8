#include "ItemDrawing.h"

#include "ConfigEditBracket.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "IntlItems.h"
#include "ModelConfigurations.h"

#include <QDataStream>
#include <QRegularExpression>

namespace {

const QString CodeField = QStringLiteral("CD_ITEM");
const QString ScriptField = QStringLiteral("SCRIPT_DRAWING");
const QString STLField = QStringLiteral("SCRIPT_STL");
const QString Arrow = QStringLiteral(" => ");

QString PictureField(int ANumber) {
    if (ANumber < 1 || ANumber > 3) throw Exception(QStringLiteral("There is no picture %1").arg(ANumber));
    return QStringLiteral("IMG_DRAW_%1").arg(ANumber);
}

TDrawingGroup GroupOfItem(const TItemOrm& AItem) {
    return TItemDrawing::GroupOf(AItem.Field(QStringLiteral("CSG_OBJECT")).AsString());
}

bool HasConfiguration(const TItemOrm& AItem) {
    return AItem.Field(QStringLiteral("HAS_CONFIGURATION")).AsString() == QStringLiteral("Y");
}

bool HasScript(const TItemOrm& AItem) {
    return !AItem.Field(ScriptField).AsString().trimmed().isEmpty();
}

bool HasSTL(const TItemOrm& AItem) {
    return !AItem.Field(STLField).IsNull();
}

QString FailureText(const std::exception& AFailure) {
    return QString::fromUtf8(AFailure.what());
}

// The checks shared by loading a model, a photo or a script.
QString SpecificDrawingRefusal(const TItemOrm& AEdited) {
    if (HasConfiguration(AEdited)) return TIntlItems::TextThisItemHasConfiguration;
    if (GroupOfItem(AEdited) != TDrawingGroup::Specific)
        return TIntlItems::TextTheItemTypeMustBeSpecificDrawing;
    return QString();
}

// An ASCII model: text that opens a solid and closes it.
bool IsASCIISTL(const QByteArray& AContent) {
    const QByteArray text = AContent.trimmed();
    return text.startsWith("solid") && text.contains("endsolid") && !text.contains('\0');
}

QString Vector(QDataStream& AStream) {
    float x = 0, y = 0, z = 0;
    AStream >> x >> y >> z;
    return QStringLiteral("%1 %2 %3").arg(x, 0, 'e', 6).arg(y, 0, 'e', 6).arg(z, 0, 'e', 6);
}

// A binary model: an 80-byte header, the facet count and 50 bytes per facet.
std::optional<QString> BinarySTLText(const QByteArray& AContent) {
    constexpr qsizetype HeaderSize = 84;
    constexpr qsizetype FacetSize = 50;
    if (AContent.size() < HeaderSize) return std::nullopt;
    QDataStream stream(AContent);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    stream.skipRawData(80);
    quint32 facets = 0;
    stream >> facets;
    if (AContent.size() != HeaderSize + FacetSize * qsizetype(facets)) return std::nullopt;
    QStringList lines{QStringLiteral("solid model")};
    for (quint32 i = 0; i < facets; ++i) {
        lines << QStringLiteral("  facet normal ") + Vector(stream) << QStringLiteral("    outer loop");
        for (int vertex = 0; vertex < 3; ++vertex)
            lines << QStringLiteral("      vertex ") + Vector(stream);
        lines << QStringLiteral("    endloop") << QStringLiteral("  endfacet");
        quint16 attributes = 0;
        stream >> attributes;
    }
    lines << QStringLiteral("endsolid model");
    return lines.join(u'\n') + u'\n';
}

} // namespace

TDrawingGroup TItemDrawing::GroupOf(const QString& ACSGObject) {
    switch (TManufacturingTools::GetCSGObject(ACSGObject)) {
    case TCSGObject::csgNone:
    case TCSGObject::csgBoardBehavior:
        return TDrawingGroup::Configurable;
    case TCSGObject::csgRawboard:
    case TCSGObject::csgBoardOneSide:
    case TCSGObject::csgBoardTwoSides:
        return TDrawingGroup::Board;
    case TCSGObject::csgSpecificDrawing:
    case TCSGObject::csgProfile:
    case TCSGObject::csgCaged:
    case TCSGObject::csgOtherOp:
        return TDrawingGroup::Specific;
    default:
        return TDrawingGroup::Other;
    }
}

bool TItemDrawing::ModuleNameCorresponds(const QStringList& AScript, const QString& AItemCode) {
    const QString module = QStringLiteral("MOD") + AItemCode.trimmed().toUpper();
    for (const QString& line : AScript) {
        const QString upper = line.toUpper();
        if (upper.contains(QStringLiteral("MODULE")) && upper.contains(module)) return true;
    }
    return false;
}

std::optional<QString> TItemDrawing::STLText(const QByteArray& AContent) {
    if (IsASCIISTL(AContent)) return QString::fromUtf8(AContent);
    return BinarySTLText(AContent);
}

QString TItemDrawing::ConfigurationRefusal(const TItemOrm& AShown) {
    if (GroupOfItem(AShown) != TDrawingGroup::Configurable) return TIntlItems::TextItemTypeMustBeNone;
    if (HasScript(AShown)) return TIntlItems::TextNotAllowedIfHaveSpecificDrawing;
    if (HasSTL(AShown)) return TIntlItems::TextNotAllowedIfHaveSTLGraphic;
    return QString();
}

QString TItemDrawing::CopyConfigurationFrom(const TItemOrm& AShown, const QString& AOrigin) {
    const QString refusal = ConfigurationRefusal(AShown);
    if (!refusal.isEmpty()) return refusal;
    const QString code = AShown.Field(CodeField).AsString();
    const QString origin = AOrigin.trimmed();
    if (origin == code) return TIntlItems::TextOriginCodeCantBeTheSame;
    TTransaction transaction(FModel.DBController());
    if (!FModel.ItemExists(origin)) return TIntlItems::TextTheOriginItemDoesNotExists + Arrow + origin;
    if (!FModel.ItemHasConfiguration(origin))
        return TIntlItems::TextTheOriginItemDoesNotHaveConfig + Arrow + origin;
    // Rows under the item already would mix two configurations.
    if (FModel.ItemHasConfiguration(code)) return TIntlItems::TextThisItemHasConfiguration;
    FModel.CopyConfigurationFrom(origin, code);
    transaction.Commit();
    return TIntlItems::TextTheConfigHasBeenCopied + Arrow + origin;
}

std::unique_ptr<TComponentOrm> TItemDrawing::GetComponentFromItem(const TItemOrm& AItem) {
    auto component = std::make_unique<TComponentOrm>(AItem.DisplayFormats());
    component->New();
    component->AssignDataFrom(AItem);
    component->Field(QStringLiteral("CD_COMPONENT")).SetAsString(AItem.Field(CodeField).AsString());
    component->Field(QStringLiteral("DS_COMPONENT"))
        .SetAsString(AItem.Field(QStringLiteral("DS_ITEM")).AsString());
    for (const char* axis : {"X", "Y", "Z"})
        for (int placement = 1; placement <= 3; ++placement)
            component->Field(QStringLiteral("POS_%1_%2").arg(QLatin1String(axis)).arg(placement))
                .SetAsInteger(0);
    component->Field(QStringLiteral("QTY_QUANTITY")).SetAsInteger(1);
    component->Field(QStringLiteral("ORIENTATION")).SetAsString(QStringLiteral("H"));
    component->Field(QStringLiteral("LAYOUT")).SetAsString(QStringLiteral("D"));
    PostAllowingMissingValues(*component);
    return component;
}

std::unique_ptr<TComponentOrm> TItemDrawing::DeployedComponent(TItemOrm& AShown) {
    TConfigurationsModel configurations(FModel.DBController(), FModel.DisplayFormats(), true);
    AShown.Configuration().clear();
    configurations.LoadConfiguration(AShown, AShown.Configuration(), QString(), QString(), QString());
    auto component = std::make_unique<TComponentOrm>(AShown.DisplayFormats());
    component->New();
    component->AssignDataFrom(AShown);
    component->Field(QStringLiteral("CD_COMPONENT")).SetAsString(AShown.Field(CodeField).AsString());
    PostAllowingMissingValues(*component);
    configurations.CompositionToDeploy(AShown.DisplayFormats(), *component, AShown.Configuration());
    return component;
}

QString TItemDrawing::RenderPicture(TItemDrawingService& AService, TItemOrm& AShown, int ANumber) {
    const QString column = PictureField(ANumber);
    try {
        AService.SetRenderTimeout(DefaultRenderTimeoutMsec);
        AService.OptionsItems();
        AService.SetWhichDrawing(ANumber);
        if (ANumber == 2)
            AService.SetViewport(QStringLiteral("[ 400.00, 175.00, 1006.25 ]"),
                                 QStringLiteral("[ 52.20, 0.00, 314.30 ]"), QStringLiteral("5658.32"));
        AService.SetExpandParts(ANumber == 3);
        auto component = DeployedComponent(AShown);
        TOrmField picture(column, ftBlob);
        AService.SetImageTo(*component, picture);
        // Only the picture is written: the rest of the row is not the renderer's.
        TTransaction transaction(FModel.DBController());
        auto query = FModel.DBController().GetQuery(DMItems::UpdatePicture(ANumber));
        query->SetParam(QStringLiteral("prmIMG_DRAW"), picture.AsBytes());
        query->SetParam(QStringLiteral("prmCD_ITEM"), AShown.Field(CodeField).AsString());
        query->ExecSQL();
        transaction.Commit();
        WithinEdit(AShown, [&] {
            AShown.Field(column).SetAsBytes(picture.AsBytes());
            return 0;
        });
    } catch (const std::exception& failure) {
        return FailureText(failure);
    }
    return QString();
}

void TItemDrawing::ClearPicture(TItemOrm& AShown, int ANumber) {
    const QString column = PictureField(ANumber);
    WithinEdit(AShown, [&] {
        AShown.Field(column).Clear();
        return 0;
    });
}

QString TItemDrawing::LoadSTLRefusal(const TItemOrm& AEdited) {
    const QString refusal = SpecificDrawingRefusal(AEdited);
    if (!refusal.isEmpty()) return refusal;
    return HasScript(AEdited) ? TIntlItems::TextNotAllowedIfHaveSpecificDrawing : QString();
}

QString TItemDrawing::LoadPhotoRefusal(const TItemOrm& AEdited) {
    const QString refusal = LoadSTLRefusal(AEdited);
    if (!refusal.isEmpty()) return refusal;
    return HasSTL(AEdited) ? TIntlItems::TextNotAllowedIfHaveSTLGraphic : QString();
}

QString TItemDrawing::ImportScriptRefusal(const TItemOrm& AEdited) {
    const QString refusal = SpecificDrawingRefusal(AEdited);
    if (!refusal.isEmpty()) return refusal;
    return HasSTL(AEdited) ? TIntlItems::TextNotAllowedIfHaveSTLGraphic : QString();
}

QString TItemDrawing::LoadSTL(TItemOrm& AEdited, const QByteArray& AContent) {
    const std::optional<QString> text = STLText(AContent);
    if (!text) return TIntlItems::TextNotAnSTLFile;
    WithinEdit(AEdited, [&] {
        AEdited.Field(ScriptField).Clear();
        AEdited.Field(STLField).SetAsString(*text);
        return 0;
    });
    return TIntlCommon::TextAFileImported;
}

QString TItemDrawing::LoadPhoto(TItemOrm& AEdited, const QByteArray& AContent) {
    WithinEdit(AEdited, [&] {
        AEdited.Field(ScriptField).Clear();
        AEdited.Field(STLField).Clear();
        AEdited.Field(PictureField(1)).SetAsBytes(AContent);
        return 0;
    });
    return TIntlCommon::TextAFileImported;
}

QString TItemDrawing::ProduceImage(TItemDrawingService& AService, TItemOrm& AEdited,
                                   const QStringList& AScript, bool AAskForPath) {
    const TCSGObject kind =
        TManufacturingTools::GetCSGObject(AEdited.Field(QStringLiteral("CSG_OBJECT")).AsString());
    const TDrawingGroup group = GroupOf(AEdited.Field(QStringLiteral("CSG_OBJECT")).AsString());
    if (group != TDrawingGroup::Board && group != TDrawingGroup::Specific) return QString();
    const bool script = group == TDrawingGroup::Specific && !HasSTL(AEdited);
    if (script && !ModuleNameCorresponds(AScript, AEdited.Field(CodeField).AsString()))
        return TIntlItems::TextModuleNameMissing;
    auto component = GetComponentFromItem(AEdited);
    AService.SetRenderTimeout(DefaultRenderTimeoutMsec);
    AService.SetAskForPath(AAskForPath);
    AService.OptionsConfigDetail();
    // Rendered aside, so that a failure keeps the picture the item had.
    TOrmField picture(PictureField(1), ftBlob);
    if (group == TDrawingGroup::Board) {
        AService.OptionsConfigTop();
        AService.SetBoardImageTo(*component, kind, picture);
    } else if (!script) {
        AService.SetSTLImageTo(*component, AEdited.Field(STLField).AsString(), picture);
    } else {
        AService.SetScriptImageTo(*component, AScript, picture);
    }
    WithinEdit(AEdited, [&] {
        AEdited.Field(PictureField(1)).SetAsBytes(picture.AsBytes());
        return 0;
    });
    return QString();
}

QString TItemDrawing::ProduceImageForSave(TItemDrawingService* AService, TItemOrm& AEdited,
                                          const QStringList& AScript) {
    if (!AService) return QString();
    try {
        return ProduceImage(*AService, AEdited, AScript);
    } catch (const std::exception& failure) {
        return FailureText(failure);
    }
}

void TItemDrawing::CleanDrawing(TItemOrm& AEdited) {
    WithinEdit(AEdited, [&] {
        for (int number = 1; number <= 3; ++number)
            AEdited.Field(PictureField(number)).Clear();
        AEdited.Field(ScriptField).Clear();
        AEdited.Field(STLField).Clear();
        return 0;
    });
}
