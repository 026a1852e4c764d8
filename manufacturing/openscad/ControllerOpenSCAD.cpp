#include "ControllerOpenSCAD.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Setup.h"
#include "ItemDrawing.h"
#include "ModelColors.h"
#include "ModelItemTypes.h"
#include "ModelParamsMnf.h"
#include "ModelSynonyms.h"
#include "OpenSCADDrawing.h"
#include "OpenSCADText.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

using namespace OpenSCADText;

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

QString Trimmed(const TComponentOrm& APart, const QString& AField) {
    return APart.Field(AField).AsString().trimmed();
}

TFixed FixedOf(const TComponentOrm& APart, const QString& AField) {
    return APart.Field(AField).AsFixed();
}

QString Code(const TComponentOrm& APart) {
    return Trimmed(APart, QStringLiteral("CD_COMPONENT"));
}

// The part identifier: the identifier of the trimmed item code.
QString PartId(const TComponentOrm& APart) {
    return Identifier(Code(APart));
}

// The first character in upper case; none when the trimmed text is empty.
QChar Letter(const TComponentOrm& APart, const QString& AField) {
    const QString text = APart.Field(AField).AsString();
    return text.trimmed().isEmpty() ? QChar() : text.at(0).toUpper();
}

QString Flag(bool AValue) {
    return AValue ? QStringLiteral("true") : QStringLiteral("false");
}

bool IsMitreJoint(TCSGObject AKind) {
    return AKind >= TCSGObject::csgMitreJointA && AKind <= TCSGObject::csgMitreJointH;
}

// The kinds placed by the board table, by layout and orientation.
constexpr TCSGObject BoardKinds[] = {TCSGObject::csgBoardBehavior, TCSGObject::csgDivision,
                                     TCSGObject::csgRawboard,      TCSGObject::csgBoardOneSide,
                                     TCSGObject::csgBoardTwoSides, TCSGObject::csgEdge};

bool IsBoard(TCSGObject AKind) {
    return std::find(std::begin(BoardKinds), std::end(BoardKinds), AKind) != std::end(BoardKinds);
}

// Where a placement value comes from.
enum TSource { Zero, BoxX, BoxY, BoxZ, BoardX, BoardY, BoardZ };

struct TLayoutRow {
    char Layout;
    char Orientation; // 0 for the natural placement
    std::array<TSource, 3> Pos;
    std::array<int, 3> Rot;
};

constexpr TLayoutRow BoardRows[] = {
    {'B', 'H', {Zero, BoxY, BoardY}, {-90, 0, 0}},   {'B', 'V', {Zero, BoxY, Zero}, {-90, -90, 0}},
    {'D', 'H', {Zero, BoardY, BoardZ}, {180, 0, 0}}, {'D', 'V', {Zero, Zero, Zero}, {180, 0, 90}},
    {'F', 'H', {Zero, Zero, BoardY}, {-90, 0, 0}},   {'F', 'V', {Zero, Zero, Zero}, {-90, -90, 0}},
    {'L', 'H', {Zero, Zero, Zero}, {90, 0, 90}},     {'L', 'V', {Zero, BoardY, Zero}, {90, -90, 90}},
    {'R', 'H', {BoxX, BoardX, Zero}, {90, 0, -90}},  {'R', 'V', {BoxX, Zero, Zero}, {0, -90, 0}},
    {'U', 'H', {Zero, BoardY, BoxZ}, {180, 0, 0}},   {'U', 'V', {Zero, Zero, BoxZ}, {180, 0, 90}},
};

constexpr TLayoutRow NaturalRows[] = {
    {'B', 0, {Zero, BoxY, Zero}, {90, 180, 0}}, {'D', 0, {Zero, Zero, Zero}, {0, 0, 0}},
    {'F', 0, {Zero, Zero, Zero}, {-90, 0, 0}},  {'L', 0, {Zero, Zero, Zero}, {-90, 0, -90}},
    {'R', 0, {BoxX, Zero, Zero}, {-90, 0, 90}}, {'U', 0, {Zero, Zero, BoxZ}, {180, 0, 180}},
};

TFixed SourceValue(TSource ASource, const TComponentOrm& ABoard, const TComponentOrm& ABox) {
    switch (ASource) {
    case BoxX:
        return FixedOf(ABox, QStringLiteral("DIM_X"));
    case BoxY:
        return FixedOf(ABox, QStringLiteral("DIM_Y"));
    case BoxZ:
        return FixedOf(ABox, QStringLiteral("DIM_Z"));
    case BoardX:
        return FixedOf(ABoard, QStringLiteral("DIM_X"));
    case BoardY:
        return FixedOf(ABoard, QStringLiteral("DIM_Y"));
    case BoardZ:
        return FixedOf(ABoard, QStringLiteral("DIM_Z"));
    case Zero:
        break;
    }
    return TFixed();
}

bool AnyNonZero(const std::array<TFixed, 3>& AValues) {
    return std::any_of(AValues.begin(), AValues.end(), [](TFixed v) { return !v.IsZero(); });
}

QString Triple(const std::array<TFixed, 3>& AValues) {
    return Measure(AValues[0]) + QStringLiteral(", ") + Measure(AValues[1]) + QStringLiteral(", ") +
           Measure(AValues[2]);
}

QStringList Assembled(const QString& AIndent, const QStringList& ASolids, const QStringList& AGaps) {
    QStringList result;
    const auto append = [&result](const QStringList& ALines, const QString& APrefix) {
        for (const QString& line : ALines)
            result << APrefix + line;
    };
    if (!ASolids.isEmpty() && !AGaps.isEmpty()) {
        result << AIndent + S("   difference(){ ") << AIndent + S("      union(){ /*-- Solids --*/");
        append(ASolids, AIndent + S("   "));
        result << AIndent + S("      }") << AIndent + S("      union(){ /*-- Gaps --*/  ");
        append(AGaps, AIndent + S("   "));
        result << AIndent + S("      }") << AIndent + S("   }");
    } else if (ASolids.isEmpty()) {
        result << AIndent + S("   union(){ /*-- Gaps --*/  ");
        append(AGaps, AIndent);
        result << AIndent + S("   }");
    } else {
        result << AIndent + S("   union(){ /*-- Solids --*/");
        append(ASolids, AIndent);
        result << AIndent + S("   }");
    }
    return result;
}

const char* const BannerLines[] = {
    "//****************************************************************************************/",
    "//   Code generated by Corvelan Manufacturing",
    "//",
    nullptr, // the web address
    "//",
    "//   The software comes with a lot of examples of furniture with which you can test it.",
    "//",
    "//   All the furniture can be customized instantaneously and generate a budget for",
    "//   your customer and the deploy for you, to manufacture the furniture.",
    "//",
    "//****************************************************************************************/",
};

} // namespace

TOpenSCADController::TOpenSCADController(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         QString AFolder, QString AWebAddress)
    : FDBController(ADBController), FDisplayFormats(ADisplayFormats), FFolder(std::move(AFolder)),
      FWebAddress(std::move(AWebAddress)),
      FModelColors(std::make_unique<TColorsModel>(ADBController, ADisplayFormats, true)),
      FModelItemTypes(std::make_unique<TItemTypesModel>(ADBController, ADisplayFormats, true)) {
    FRawColor = ReadRawColor();
}

std::unique_ptr<TColorOrm> TOpenSCADController::ReadRawColor() const {
    const QString raw = TParamsMnfModel(FDBController, FDisplayFormats, true).GetRawColor();
    std::unique_ptr<TColorOrm> color;
    if (!raw.trimmed().isEmpty()) color = FModelColors->Get(raw);
    if (!color || !TColorOrmHelper(*color).IsWellFormed()) {
        color = std::make_unique<TColorOrm>(FDisplayFormats);
        color->New();
        color->FCD_COLOR->SetAsString(S("Raw Color"));
        color->FDS_COLOR->SetAsString(S("The Color for not colored Pieces"));
        color->FHAS_ORIENTATION->SetAsString(S("N"));
        color->FALPHA_COLOR->SetAsString(S("#E9C5A5FF"));
    }
    return color;
}

TOpenSCADController::TOpenSCADController(TSetup& ASetup)
    : TOpenSCADController(*ASetup.DBController(), ASetup.DisplayFormats(), ASetup.GetTemporalFolder(),
                          ASetup.GetRootWebPath()) {}

TOpenSCADController::~TOpenSCADController() = default;

void TOpenSCADController::SetDrawableTypes(const std::vector<TCSGObject>& AKinds) {
    FDrawable.fill(false);
    for (const TCSGObject kind : AKinds)
        FDrawable[static_cast<size_t>(kind)] = true;
}

void TOpenSCADController::SetViewport(const QString& ATranslate, const QString& ARotate,
                                      const QString& ADistance) {
    FViewportTranslate = ATranslate;
    FViewportRotate = ARotate;
    FViewportDistance = ADistance;
}

bool TOpenSCADController::ModuleNameCorresponds(const QStringList& AScript, const QString& AItemCode) {
    return TItemDrawing::ModuleNameCorresponds(AScript, AItemCode);
}

void TOpenSCADController::ShowMessage(const QString& AText) const {
    if (FShowMessage) FShowMessage(AText);
}

QStringList TOpenSCADController::GetDesign(const TComponentOrm& ARoot) {
    const bool frame = std::exchange(FFrameNext, false);
    FLastHasCamera = false;
    FDrawnBox = TOpenSCADBox();
    FWholeHeight = FixedOf(ARoot, QStringLiteral("DIM_Z"));
    FWholeWidth = FixedOf(ARoot, QStringLiteral("DIM_X"));
    FWholeDepth = FixedOf(ARoot, QStringLiteral("DIM_Y"));
    FDrawing = std::make_unique<TDrawing>();
    ReadLookups(ARoot);
    PrepareColors();

    QStringList lines;
    for (const char* banner : BannerLines) {
        const QString text =
            banner ? S(banner)
                   : S("//   Download the program at ") + InComment(FWebAddress) + S(" and try it!!!!");
        lines << Padded(text, 91);
    }
    lines << S("   use<") + LibraryFileName + S(">;") << S("   $fn = 90;") << QString();
    lines << S("   ShowGrainDirection = ") + Flag(FOptions.ShowGrainDirection) + u';'
          << S("   ShowMeasurements   = ") + Flag(FOptions.ShowMeasurements) + u';'
          << S("   ShowPartMeasures   = ") + Flag(FOptions.ShowPartMeasures) + u';'
          << S("   ShowIdPart         = ") + Flag(FOptions.ShowIdPart) + u';'
          << S("   SolidOperations    = ") + Flag(FOptions.SolidOperations) + u';' << QString();
    if (FOptions.WhichDrawing == 2) {
        lines << Filled(S("   translate([%f, 0, 0]) rotate([0, 0, 90]) "), {Measure(FWholeDepth)});
        FDrawing->Frames.front() =
            TOpenSCADPlacement().Translated({FWholeDepth.ToDouble(), 0, 0}).Rotated({0, 0, 90});
    }
    const QString main = S("Mod") + PartId(ARoot).toUpper();
    lines << S("   ") + main + S("();") << QString();
    lines << S("module ") + main + S("(){ /* main */");
    lines << GenerateScript(0, ARoot);
    lines << S("} /* end */");
    const bool bigMeasures = FOptions.ShowBigMeasures && FWholeWidth.ToScaled(0) != 0 &&
                             FWholeDepth.ToScaled(0) != 0 && FWholeHeight.ToScaled(0) != 0;
    if (bigMeasures) IncludeBigMeasures(lines);
    if (FOptions.ShowDescription) IncludeDescription(lines, Code(ARoot));
    FrameTexts(bigMeasures, Code(ARoot));
    FDrawnBox = FDrawing->Drawn;
    const auto cameraSet = [this] {
        return !FViewportTranslate.trimmed().isEmpty() && !FViewportRotate.trimmed().isEmpty() &&
               !FViewportDistance.trimmed().isEmpty();
    };
    if (frame && !cameraSet())
        if (const std::optional<TOpenSCADViewport> whole = FDrawnBox.ViewAll())
            SetViewport(whole->Translate, whole->Rotate, whole->Distance);
    if (cameraSet()) {
        FLastHasCamera = true;
        lines.prepend(S("$vpt = ") + FViewportTranslate + u';');
        lines.prepend(S("$vpr = ") + FViewportRotate + u';');
        lines.prepend(S("$vpd = ") + FViewportDistance + u';');
        FViewportTranslate.clear();
        FViewportRotate.clear();
        FViewportDistance.clear();
    }
    lines.prepend(QString());
    for (auto use = FDrawing->Uses.crbegin(); use != FDrawing->Uses.crend(); ++use)
        lines.prepend(*use);
    return lines;
}

// Each item and colour code is read once, in one transaction.
void TOpenSCADController::ReadLookups(const TComponentOrm& ARoot) {
    QSet<QString> codes;
    QSet<QString> colors;
    bool scripts = false;
    const std::function<void(const TComponentOrm&)> walk = [&](const TComponentOrm& AParent) {
        for (const auto& child : AParent.Composition()) {
            codes.insert(Code(*child));
            const TOrmField& color = child->Field(QStringLiteral("CD_COLOR"));
            colors.insert(color.IsNull() ? QString() : color.AsString());
            scripts = scripts || !child->Field(QStringLiteral("SCRIPT_DRAWING")).IsNull();
            walk(*child);
        }
    };
    walk(ARoot);
    FLastQueries = 0;
    TTransaction transaction(FDBController);
    for (const QString& code : codes) {
        if (code.isEmpty()) continue;
        ++FLastQueries;
        if (const auto type = FModelItemTypes->GetForCD_ITEM(code))
            FDrawing->Kinds.insert(
                code, {TManufacturingTools::GetCSGObject(type->FCSG_OBJECT->AsString().trimmed()),
                       type->FAUXILIARY_PART->AsString().trimmed() == S("Y")});
    }
    for (const QString& color : colors) {
        if (!color.isEmpty() && color != TColorsModel::SelectedCode) ++FLastQueries;
        FDrawing->Colors.insert(color, std::shared_ptr<TColorOrm>(FModelColors->Get(color)));
    }
    if (scripts) {
        if (!FModelSynonyms)
            FModelSynonyms = std::make_unique<TSynonymsModel>(FDBController, FDisplayFormats, true);
        FDrawing->Synonyms = FModelSynonyms->GetSynonyms();
        ++FLastQueries;
    }
    transaction.Commit();
}

int TOpenSCADController::DrawingAlpha() const {
    if (FOptions.WhichDrawing < 1 || FOptions.WhichDrawing > 3) return -1;
    return int(ScaledDecimal::RoundHalfEven(FOptions.Opacity * 255 / 100.0));
}

QString TOpenSCADController::ScadOpacity() const {
    return ScaledDecimal::Format(FOptions.Opacity, 2);
}

namespace {

std::array<QString, 4> FormsOf(TColorOrm& AColor, int AAlpha) {
    if (AAlpha >= 0) {
        if (AColor.State() == dsBrowse) AColor.Edit();
        TColorOrmHelper::SetAlpha(AColor, AAlpha);
    }
    const TColorOrmHelper rgba(AColor);
    return {rgba.GetScadR(), rgba.GetScadG(), rgba.GetScadB(), rgba.GetScadAlpha()};
}

} // namespace

// The alpha of the drawing is the same for every part: each colour's forms are made once.
void TOpenSCADController::PrepareColors() {
    const int alpha = DrawingAlpha();
    FDrawing->Raw = FormsOf(*FRawColor, alpha);
    TColorOrm main(FDisplayFormats);
    main.New();
    main.FCD_COLOR->SetAsString(S("Main Color"));
    main.FDS_COLOR->SetAsString(S("The Main Color for a Piece"));
    main.FHAS_ORIENTATION->SetAsString(S("N"));
    main.FALPHA_COLOR->SetAsString(S("#EEEEEEFF"));
    FDrawing->DefaultMain = FormsOf(main, alpha);
}

// A colour without a readable RGBA text counts as no colour.
const TColorOrm* TOpenSCADController::StoredColor(const QString& ACode) const {
    const TColorOrm* color = FDrawing->Colors.value(ACode).get();
    return color && TColorOrmHelper(*color).IsWellFormed() ? color : nullptr;
}

// A code that no colour has is drawn in the default main colour.
std::array<QString, 4> TOpenSCADController::MainColor(const TComponentOrm& APart) {
    const TOrmField& field = APart.Field(QStringLiteral("CD_COLOR"));
    if (field.IsNull() || field.AsString().trimmed().isEmpty()) return FDrawing->DefaultMain;
    const QString code = field.AsString();
    if (const auto found = FDrawing->MainForms.constFind(code); found != FDrawing->MainForms.constEnd())
        return *found;
    const std::shared_ptr<TColorOrm> color = FDrawing->Colors.value(code);
    const TDrawing::TForms forms =
        StoredColor(code) ? FormsOf(*color, DrawingAlpha()) : FDrawing->DefaultMain;
    FDrawing->MainForms.insert(code, forms);
    return forms;
}

QStringList TOpenSCADController::GenerateScript(int ALevel, const TComponentOrm& ABox) {
    if (ALevel == 0) {
        FDrawing->Counters.clear();
        FDrawing->Uses.clear();
        FDrawing->SharedFiles.clear();
    }
    TPlacement placement;
    QStringList solids;
    QStringList gaps;
    for (const auto& child : ABox.Composition())
        DrawPart(ALevel, *child, ABox, placement, solids, gaps);
    return Assembled(QString(3 * ALevel, u' '), solids, gaps);
}

namespace {

// The suffix of the placement columns of the drawing.
QString DrawingSuffix(const TComponentOrm& APart, int ADrawing) {
    if (ADrawing == 2 && Trimmed(APart, QStringLiteral("USE_DRAWING_2")) == QStringLiteral("Y"))
        return QStringLiteral("_2");
    if (ADrawing == 3 && Trimmed(APart, QStringLiteral("USE_DRAWING_3")) == QStringLiteral("Y"))
        return QStringLiteral("_3");
    return QStringLiteral("_1");
}

std::array<TFixed, 3> Columns(const TComponentOrm& APart, const QString& APrefix, const QString& ASuffix) {
    return {FixedOf(APart, APrefix + QStringLiteral("_X") + ASuffix),
            FixedOf(APart, APrefix + QStringLiteral("_Y") + ASuffix),
            FixedOf(APart, APrefix + QStringLiteral("_Z") + ASuffix)};
}

TOpenSCADPoint Point(const std::array<TFixed, 3>& AValues) {
    return {AValues[0].ToDouble(), AValues[1].ToDouble(), AValues[2].ToDouble()};
}

// The local box a solid of the kind fills, from its measures: a board or a cut from its
// corner, a round or square opening around its axis.
std::pair<TOpenSCADPoint, TOpenSCADPoint> LocalExtent(TCSGObject AKind, const TComponentOrm& APart) {
    const auto measure = [&APart](const char* AField) {
        return std::max(0.0, FixedOf(APart, QLatin1String(AField)).ToDouble());
    };
    const double w = measure("DIM_X");
    const double d = measure("DIM_Y");
    const double h = measure("DIM_Z");
    const auto around = [h](double AHalfX, double AHalfY) {
        return std::pair<TOpenSCADPoint, TOpenSCADPoint>{{-AHalfX, -AHalfY, 0}, {AHalfX, AHalfY, h}};
    };
    switch (AKind) {
    case TCSGObject::csgCountersunk:
        return around(std::max(w, d) / 2, std::max(w, d) / 2);
    case TCSGObject::csgOpenwork:
    case TCSGObject::csgPerforation:
        return around(w / 2, w / 2);
    case TCSGObject::csgMark:
        return around(w / 2, d / 2);
    default:
        return {{0, 0, 0}, {w, d, h}};
    }
}

bool IsHidden(const TComponentOrm& APart, int ADrawing) {
    return ADrawing >= 1 && ADrawing <= 3 &&
           Trimmed(APart, QStringLiteral("HIDE_") + QString::number(ADrawing)) == QStringLiteral("Y");
}

} // namespace

void TOpenSCADController::DrawPart(int ALevel, const TComponentOrm& APart, const TComponentOrm& ABox,
                                   TPlacement& APlacement, QStringList& ASolids, QStringList& AGaps) {
    if (IsHidden(APart, FOptions.WhichDrawing)) return;
    QChar layout = Letter(APart, QStringLiteral("LAYOUT"));
    QChar orientation = Letter(APart, QStringLiteral("ORIENTATION"));
    const TDrawing::TKind kind = FDrawing->KindOf(Code(APart));
    if (IsMitreJoint(kind.Kind)) {
        layout = u'D';
        orientation = u'H';
    }
    if (layout.isNull() || orientation.isNull()) return;
    if (kind.Auxiliary && !FOptions.ShowAuxiliaryParts && !FOptions.ShowAllDetails) return;

    const bool board = IsBoard(kind.Kind);
    for (const TLayoutRow& row :
         board ? std::span<const TLayoutRow>(BoardRows) : std::span<const TLayoutRow>(NaturalRows))
        if (layout == QLatin1Char(row.Layout) && (!board || orientation == QLatin1Char(row.Orientation))) {
            for (int i = 0; i < 3; ++i) {
                APlacement.Pos[i] = SourceValue(row.Pos[i], APart, ABox);
                APlacement.Rot[i] = TFixed::FromInteger(row.Rot[i]);
            }
            break;
        }
    const QString suffix = DrawingSuffix(APart, FOptions.WhichDrawing);
    const std::array<TFixed, 3> offsets = Columns(APart, QStringLiteral("POS"), suffix);
    for (int i = 0; i < 3; ++i)
        APlacement.Pos[i] = APlacement.Pos[i] + offsets[i];
    if (FOptions.ExpandParts && ALevel == 0) IncPositionsIfExplodedView(layout, APlacement);
    const std::array<TFixed, 3> turned = Columns(APart, QStringLiteral("ROT"), suffix);
    const TOpenSCADPlacement frame = FDrawing->Frames.back()
                                         .Translated(Point(APlacement.Pos))
                                         .Rotated(Point(turned))
                                         .Rotated(Point(APlacement.Rot));

    const QString indent(3 * ALevel, u' ');
    QStringList placement;
    placement << indent + S("   union(){  ") + S("/*----------  ") + PartId(APart) + S(" => ") +
                     InComment(APart.Field(QStringLiteral("DS_COMPONENT")).AsString()) + S("  ----------*/");
    if (AnyNonZero(APlacement.Pos))
        placement << indent + S("      translate([") + Triple(APlacement.Pos) + S("]) ") +
                         S(" /* Layout + Position */");
    if (AnyNonZero(turned))
        placement << indent + S("      rotate([") + Triple(turned) + S("]) ") + S(" /* Rotation */");
    if (AnyNonZero(APlacement.Rot))
        placement << indent + S("      rotate([") + Triple(APlacement.Rot) + S("]) ") +
                         S(" /* Layout rotation */");

    TPartLines own;
    if (FDrawable[static_cast<size_t>(kind.Kind)]) own = KindLines(kind.Kind, APart, ABox, indent);
    QStringList* target = own.Target == TPartLines::Solids ? &ASolids
                          : own.Target == TPartLines::Gaps ? &AGaps
                                                           : nullptr;
    if (target) *target << placement << own.Lines;
    if (own.Target == TPartLines::Solids) {
        const auto [low, high] = LocalExtent(kind.Kind, APart);
        FDrawing->Drawn.Add(frame, low, high);
    }
    if (!APart.Composition().empty()) {
        FDrawing->Frames.push_back(frame);
        ASolids << placement << GenerateScript(ALevel + 1, APart) << indent + S("   }");
        FDrawing->Frames.pop_back();
    }
    if (target) *target << indent + S("   }");
}

// Parts near the outside of the whole move outwards.
void TOpenSCADController::IncPositionsIfExplodedView(QChar ALayout, TPlacement& APlacement) const {
    const double largest =
        std::max({FWholeHeight.ToDouble(), FWholeWidth.ToDouble(), FWholeDepth.ToDouble()});
    const double step = largest * FOptions.PercentToExpand / 100.0;
    const auto near = [largest](TFixed AValue, TFixed AReference) {
        return std::abs(AValue.ToDouble() - AReference.ToDouble()) <= largest * 10 / 100.0;
    };
    const auto moved = [](TFixed AValue, double AStep) { return FromComputed(AValue.ToDouble() + AStep); };
    TFixed& y = APlacement.Pos[1];
    TFixed& x = APlacement.Pos[0];
    if (ALayout == u'B' && near(y, FWholeDepth))
        y = moved(y, step);
    else if (ALayout == u'F' && near(y, TFixed()))
        y = moved(y, -step);
    else if (ALayout == u'L' && near(x, TFixed()))
        x = moved(x, -step);
    else if (ALayout == u'R' && near(x, FWholeWidth))
        x = moved(x, step);
}

TOpenSCADController::TPartLines TOpenSCADController::KindLines(TCSGObject AKind, const TComponentOrm& APart,
                                                               const TComponentOrm& ABox,
                                                               const QString& AIndent) {
    const QString w = Measure(FixedOf(APart, QStringLiteral("DIM_X")));
    const QString d = Measure(FixedOf(APart, QStringLiteral("DIM_Y")));
    const QString h = Measure(FixedOf(APart, QStringLiteral("DIM_Z")));
    const QString solidOps = S("SolidOperations");
    const TPartLines::TTarget operation = FOptions.SolidOperations ? TPartLines::Solids : TPartLines::Gaps;
    const auto boardCall = [&](const char* AModule, bool AGrain) {
        const TDrawing::TForms main = MainColor(APart);
        const TDrawing::TForms& raw = FDrawing->Raw;
        QString call = AIndent + S("      ") + S(AModule) + u'(' + w + S(", ") + d + S(", ") + h;
        for (const QString& value : main)
            call += S(", ") + value;
        for (const QString& value : raw)
            call += S(", ") + value;
        call += S(", \"") + PartId(ABox) + S("\", ") + (AGrain ? S("ShowGrainDirection, ") : QString()) +
                S("ShowMeasurements, ShowPartMeasures, ShowIdPart); ");
        return TPartLines{TPartLines::Solids, {call}};
    };
    const auto operationCall = [&](const QString& ACall) {
        return TPartLines{operation, {AIndent + S("      ") + ACall + S("; ")}};
    };
    switch (AKind) {
    case TCSGObject::csgNone:
    case TCSGObject::csgBoardBehavior:
        return {};
    case TCSGObject::csgSection:
        return operationCall(Filled(S("Section(%f, %f, %f)"), {w, d, h}));
    case TCSGObject::csgDivision:
        return {TPartLines::Solids, {AIndent + Filled(S("      Division(%f, %f, %f); "), {w, d, h})}};
    case TCSGObject::csgRawboard:
    case TCSGObject::csgEdge:
        return boardCall("RawBoard", false);
    case TCSGObject::csgBoardOneSide:
        return boardCall("BoardOneSide", true);
    case TCSGObject::csgBoardTwoSides:
        return boardCall("BoardTwoSides", true);
    case TCSGObject::csgProfile:
    case TCSGObject::csgSpecificDrawing:
    case TCSGObject::csgCaged:
    case TCSGObject::csgOtherOp:
        return InstanceLines(AKind, APart, AIndent);
    case TCSGObject::csgCountersunk:
        return operationCall(Filled(S("Countersunk(%f, %f, %f, %s)"), {w, d, h, solidOps}));
    case TCSGObject::csgOpenwork:
        return operationCall(Filled(S("Openwork(%f, %f, %s)"), {w, h, solidOps}));
    case TCSGObject::csgPerforation:
        return operationCall(Filled(S("Perforation(%f, %f, %s)"), {w, h, solidOps}));
    case TCSGObject::csgMark:
        return operationCall(Filled(S("Mark(%f, %f, %f, %s)"), {w, d, h, solidOps}));
    case TCSGObject::csgReduction:
        return operationCall(Filled(S("Reduction(%f, %f, %f, %s)"), {w, d, h, solidOps}));
    case TCSGObject::csgChannel:
        return operationCall(Filled(S("Channel(%f, %f, %f, %s)"), {w, d, h, solidOps}));
    case TCSGObject::csgCleavage:
        return operationCall(Filled(S("Cleavage(%f, %f, %f, %s)"), {w, d, h, solidOps}));
    default:
        break;
    }
    const QChar letter(u'A' + (static_cast<int>(AKind) - static_cast<int>(TCSGObject::csgMitreJointA)));
    return operationCall(
        Filled(S("MitreJoint(\"%s\", %f, %f, %f, %s)"), {QString(letter), w, d, h, solidOps}));
}

void TOpenSCADController::IncludeBigMeasures(QStringList& ALines) const {
    const auto pad = [](const char* AText) { return Padded(S(AText), 80); };
    const QString rotate = pad("   rotate([90-55, 0, 25]) {");
    const QString color = pad("      color(\"black\"){");
    const QString text = pad("            text(\"%f\", size   = %f      , font   = \"Arial:style=Bold\",");
    const QString align = pad("                       halign = \"center\", valign = \"center\", $fn = 16);");
    const QString close = pad("}  }  }  }");
    const QString size = Measure(TFixed::FromInteger(120));
    const auto half = [](TFixed AValue) { return Measure(FromComputed(AValue.ToDouble() / 2)); };
    ALines << Filled(pad("translate([%f, -100, -80]){"), {half(FWholeWidth)}) << rotate << color
           << pad("         linear_extrude(height = 2) {") << Filled(text, {Measure(FWholeWidth), size})
           << align << close << QString(80, u' ');
    ALines << Filled(pad("translate([%f, %f, %f]){"), {Measure(FWholeWidth + TFixed::FromInteger(150)),
                                                       half(FWholeDepth), Measure(TFixed::FromInteger(10))})
           << rotate << color << pad("         linear_extrude(height = 1) {")
           << Filled(text, {Measure(FWholeDepth), size}) << align << close << QString(80, u' ');
    const TFixed twoThirds = FromComputed(FWholeHeight.ToDouble() / 3 * 2);
    ALines << Filled(pad("translate([%f, 0, %f]){"),
                     {Measure(FWholeWidth + TFixed::FromInteger(350)), Measure(twoThirds)})
           << rotate << color << pad("         linear_extrude(height = 1) {")
           << Filled(text, {Measure(FWholeHeight), size}) << align << close;
}

void TOpenSCADController::IncludeDescription(QStringList& ALines, const QString& ACode) const {
    const auto pad = [](const char* AText) { return Padded(S(AText), 83); };
    ALines << Filled(pad("translate([%f, -200, -320]){"), {Measure(FromComputed(FWholeWidth.ToDouble() / 2))})
           << pad("   rotate([90-55, 0, 25]) {") << pad("      color(\"black\"){")
           << pad("         linear_extrude(height = 1) {")
           << Filled(pad("            text(\"%s\", size = %f, font = \"Arial:style=Bold\","),
                     {Quoted(ACode), Measure(TFixed::FromInteger(120))})
           << pad("                       halign = \"center\", valign = \"center\", $fn = 16);")
           << pad("}  }  }  }") << QString(83, u' ');
}

// A text of the whole, where IncludeBigMeasures and IncludeDescription write it: centred on
// its place, turned as they turn it, about 0.6 of its size wide per character.
void TOpenSCADController::FrameTexts(bool ABigMeasures, const QString& ACode) {
    constexpr double Size = 120;
    const auto text = [this](TOpenSCADPoint APlace, qsizetype ACharacters) {
        const double half = 0.6 * Size * double(ACharacters) / 2;
        FDrawing->Drawn.Add(TOpenSCADPlacement().Translated(APlace).Rotated({90 - 55, 0, 25}),
                            {-half, -Size / 2, 0}, {half, Size / 2, 2});
    };
    const double width = FWholeWidth.ToDouble();
    const double depth = FWholeDepth.ToDouble();
    const double height = FWholeHeight.ToDouble();
    if (ABigMeasures) {
        text({width / 2, -100, -80}, Measure(FWholeWidth).size());
        text({width + 150, depth / 2, 10}, Measure(FWholeDepth).size());
        text({width + 350, 0, height / 3 * 2}, Measure(FWholeHeight).size());
    }
    if (FOptions.ShowDescription) text({width / 2, -200, -320}, ACode.size());
}

void TOpenSCADController::SetNoImage(QStringList& ALines) {
    for (const char* line :
         {"rotate([90-55, 0, 25]) {", "   color(\"black\"){", "      linear_extrude(height = 1) {",
          "         text(\"No Image\", size = 12, font = \"verdana:style=Bold\",",
          "                          halign = \"center\", valign = \"center\", $fn = 16);", "}  }  }"})
        ALines << Padded(S(line), 76);
}
