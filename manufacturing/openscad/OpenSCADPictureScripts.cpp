#include "ControllerOpenSCAD.h"

#include "Corvelan.Exceptions.h"
#include "ModelColors.h"
#include "ModelSynonyms.h"
#include "OpenSCADDrawing.h"
#include "OpenSCADText.h"

using namespace OpenSCADText;

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

QString PartId(const TComponentOrm& APart) {
    return Identifier(APart.Field(QStringLiteral("CD_COMPONENT")).AsString().trimmed());
}

// The colour as stored, its alpha untouched; none gives the default main colour.
std::array<QString, 4> StoredForms(const TColorOrm* AColor, const std::array<QString, 4>& ADefault) {
    if (!AColor || !TColorOrmHelper(*AColor).IsWellFormed()) return ADefault;
    const TColorOrmHelper rgba(*AColor);
    return {rgba.GetScadR(), rgba.GetScadG(), rgba.GetScadB(), rgba.GetScadAlpha()};
}

bool WholeNonZero(TFixed AValue) {
    return AValue.ToScaled(0) != 0;
}

} // namespace

// One part's colour and the synonyms, read for a picture of that part alone.
void TOpenSCADController::ReadPartLookups(const TComponentOrm& APart) {
    FDrawing = std::make_unique<TDrawing>();
    const TOrmField& color = APart.Field(QStringLiteral("CD_COLOR"));
    const QString code = color.IsNull() ? QString() : color.AsString();
    FDrawing->Colors.insert(code, std::shared_ptr<TColorOrm>(FModelColors->Get(code)));
    if (!FModelSynonyms)
        FModelSynonyms = std::make_unique<TSynonymsModel>(FDBController, FDisplayFormats, true);
    FDrawing->Synonyms = FModelSynonyms->GetSynonyms();
}

QString TOpenSCADController::ItemScriptBaseName(const TComponentOrm& AComponent) {
    return S("Mod") + PartId(AComponent).toUpper();
}

QStringList TOpenSCADController::BoardImageScript(const TComponentOrm& AComponent, TCSGObject AKind) {
    FWholeWidth = AComponent.Field(QStringLiteral("DIM_X")).AsFixed();
    FWholeDepth = AComponent.Field(QStringLiteral("DIM_Y")).AsFixed();
    FWholeHeight = AComponent.Field(QStringLiteral("DIM_Z")).AsFixed();
    QStringList lines;
    if (FOptions.ShowBigMeasures && WholeNonZero(FWholeWidth) && WholeNonZero(FWholeDepth) &&
        WholeNonZero(FWholeHeight))
        IncludeBigMeasures(lines);
    if (FOptions.ShowDescription)
        IncludeDescription(lines, Identifier(AComponent.Field(QStringLiteral("CD_COMPONENT")).AsString()));

    const TOrmField& colorField = AComponent.Field(QStringLiteral("CD_COLOR"));
    const std::unique_ptr<TColorOrm> color =
        FModelColors->Get(colorField.IsNull() ? QString() : colorField.AsString());
    const std::unique_ptr<TColorOrm> raw = ReadRawColor();
    const std::array<QString, 4> rawForms = StoredForms(raw.get(), {S("1"), S("1"), S("1"), S("1")});
    const std::array<QString, 4> mainForms = StoredForms(color.get(), rawForms);

    const QString id = PartId(AComponent);
    lines << S("   use<") + LibraryFileName + S(">;") << S("   $fn = 90;")
          << S("   ShowGrainDirection = true;") << S("   ShowMeasurements   = true;")
          << S("   ShowPartMeasures   = true;") << S("   ShowIdPart         = true;");
    lines << S("/*----------  ") + id + S(" => ") +
                 InComment(AComponent.Field(QStringLiteral("DS_COMPONENT")).AsString()) + S("  ----------*/")
          << S("union() { ");
    const auto board = [&](const char* AModule, bool AGrain) {
        QString call = S("   ") + S(AModule) + u'(' + Measure(FWholeWidth) + S(", ") + Measure(FWholeDepth) +
                       S(", ") + Measure(FWholeHeight);
        for (const QString& value : mainForms)
            call += S(", ") + value;
        for (const QString& value : rawForms)
            call += S(", ") + value;
        call += S(", \"") + id + S("\", ") + (AGrain ? S("ShowGrainDirection, ") : QString()) +
                S("ShowMeasurements, ShowPartMeasures, ShowIdPart); ");
        lines << call;
    };
    if (AKind == TCSGObject::csgRawboard)
        board("RawBoard", false);
    else if (AKind == TCSGObject::csgBoardOneSide)
        board("BoardOneSide", true);
    else if (AKind == TCSGObject::csgBoardTwoSides)
        board("BoardTwoSides", true);
    lines << S("}    ") << QString() << QString();
    return lines;
}

QStringList TOpenSCADController::ItemScriptImageScript(const TComponentOrm& AComponent,
                                                       const QStringList& AScript) {
    QStringList lines{QString(), S("/* Abobe the original code */"), S("/* Set Script To Image */"),
                      QString()};
    lines << AScript;
    const QString id = PartId(AComponent);
    if (AScript.isEmpty() || !ModuleNameCorresponds(lines, id)) throw Exception(TextImageModuleName);
    ReadPartLookups(AComponent);
    lines = Properties(AComponent) + Variables(AComponent) + lines;
    lines << QString() << S("/* Next Code is for allow the test */") << S("Mod") + id.toUpper() + S("();");
    return lines;
}

QStringList TOpenSCADController::STLImageScript(const TComponentOrm& AComponent, bool AHasModel,
                                                const QString& ASTLFileName) {
    ReadPartLookups(AComponent);
    QStringList lines;
    if (!AHasModel) SetNoImage(lines);
    const TOrmField& color = AComponent.Field(QStringLiteral("CD_COLOR"));
    lines = ColorValues(color.IsNull() ? QString() : color.AsString()) + lines;
    lines << QString() << Padded(S("color(c = [RED, GREEN, BLUE], alpha = ALPHA) {"), 50)
          << S("   import(\"") + Quoted(ASTLFileName) + S("\");   ") << Padded(S("}"), 50);
    return lines;
}
