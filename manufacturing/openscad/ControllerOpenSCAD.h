#pragma once

#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Fixed.h"
#include "ManufacturingTypes.h"
#include "ORMComponent.h"
#include "OpenSCADFrame.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TColorOrm;
class TColorsModel;
class TDBController;
class TItemTypesModel;
class TSetup;
class TSynonymsModel;

// What the owner sets before every drawing.
struct TOpenSCADOptions {
    int Opacity = 90; // per cent
    bool ShowGrainDirection = false;
    bool ShowIdPart = false;
    bool ShowPartMeasures = false;
    bool ShowMeasurements = false;
    bool ShowBigMeasures = false;
    bool ShowDescription = false;
    // Operations drawn as solids instead of being cut out of their boards.
    bool SolidOperations = false;
    bool ShowAuxiliaryParts = false;
    // Kept for the owner; the script does not depend on them.
    QString MeasureUnitLength = QStringLiteral("mm");
    bool ShowSelectedOne = false;
    bool AskForPath = false;
    QString TempFileName;
    // Which of the three stored placements is drawn.
    int WhichDrawing = 1;
    // Exploded view of the top-level parts, by PercentToExpand of the largest measure.
    bool ExpandParts = false;
    int PercentToExpand = 10;
    // Auxiliary parts drawn even with ShowAuxiliaryParts off.
    bool ShowAllDetails = false;
};

// Turns a deployed component tree into the text of an OpenSCAD script that calls the
// modules of CorvelanLibrary.scad. Items with a script or STL text of their own are
// written as instance files into the folder, beside where the main script goes.
class TOpenSCADController {
public:
    using TShowMessageEvent = std::function<void(const QString&)>;

    static inline const QString TextProfileWithoutDrawing = QStringLiteral(
        "If the Item Type is \"Profile\" you should specify a drawing script or STL file for this item");
    static inline const QString TextOtherWithoutDrawing =
        QStringLiteral("If the Item Type is \"Other\", a drawing script or STL must be specified. [");
    static inline const QString TextOtherOpWithoutDrawing = QStringLiteral(
        "If the Item Type is \"Other Op\" you should specify a drawing script or STL file for this item");
    static inline const QString TextCagedWithoutDrawing = QStringLiteral(
        "If the Item Type is \"Caged\" you should specify a drawing script or STL file for this item");
    static inline const QString TextModuleName =
        QStringLiteral("The module name shall be equal to \"Mod\" + Item Code");
    static inline const QString TextFileNotWritten =
        QStringLiteral("It was not possible generate the drawing. Try it again!!!");
    static inline const QString LibraryFileName = QStringLiteral("CorvelanLibrary.scad");
    static inline const QString TextImageModuleName =
        QStringLiteral("The module name shall be equal to Item Code");

    // AFolder receives the instance files; AWebAddress goes into the banner.
    TOpenSCADController(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, QString AFolder,
                        QString AWebAddress);
    // On the settings' enterprise, the user's private folder and the web address.
    explicit TOpenSCADController(TSetup& ASetup);
    ~TOpenSCADController();
    TOpenSCADController(const TOpenSCADController&) = delete;
    TOpenSCADController& operator=(const TOpenSCADController&) = delete;

    TOpenSCADOptions& Options() { return FOptions; }
    const QString& Folder() const { return FFolder; }
    void SetOnShowMessage(TShowMessageEvent AEvent) { FShowMessage = std::move(AEvent); }
    // The logged user's drawable kinds; a kind not among them draws only its children.
    void SetDrawableTypes(const std::vector<TCSGObject>& AKinds);
    // Camera values written into the next script only.
    void SetViewport(const QString& ATranslate, const QString& ARotate, const QString& ADistance);
    // The next script opens on the whole of what it draws: without camera values set, it
    // carries the camera of OpenSCAD's view all onto the box of its parts and texts.
    void SetFrameNextDrawing(bool AFrame) { FFrameNext = AFrame; }

    // The complete main script of the root's tree, as lines. A part whose drawing cannot
    // be made raises with the reason; instance files written before stay.
    QStringList GetDesign(const TComponentOrm& ARoot);
    // Writes the lines (UTF-8, CR LF) as the file of that base name in the folder, private
    // to the user; false when it could not be written.
    bool SaveToFolder(const QString& AFileName, const QStringList& ALines);
    // The lines of a "No Image" picture appended.
    static void SetNoImage(QStringList& ALines);
    // Whether the script declares the module of the code.
    static bool ModuleNameCorresponds(const QStringList& AScript, const QString& AItemCode);

    // The scripts of the pictures of one item: a board of that kind drawn from its
    // measures at the origin, the item's own script calling its module (raises
    // TextImageModuleName when the script does not declare it), and its STL model
    // imported from the file of that name beside the script ("No Image" without one).
    QStringList BoardImageScript(const TComponentOrm& AComponent, TCSGObject AKind);
    QStringList ItemScriptImageScript(const TComponentOrm& AComponent, const QStringList& AScript);
    QStringList STLImageScript(const TComponentOrm& AComponent, bool AHasModel, const QString& ASTLFileName);
    // The part identifier a picture of the item's own script is named after: "Mod" + id.
    static QString ItemScriptBaseName(const TComponentOrm& AComponent);

    // The database reads of the last drawing: one per distinct item and colour code.
    int LastQueries() const { return FLastQueries; }
    TFixed WholeWidth() const { return FWholeWidth; }
    TFixed WholeDepth() const { return FWholeDepth; }
    TFixed WholeHeight() const { return FWholeHeight; }
    // What the last drawing shows: the box of its parts and texts, empty when it drew
    // nothing; and whether its script carries a camera.
    const TOpenSCADBox& DrawnBox() const { return FDrawnBox; }
    bool LastDrawingHasCamera() const { return FLastHasCamera; }

private:
    struct TDrawing;
    struct TPlacement;
    struct TPartLines;

    QStringList GenerateScript(int ALevel, const TComponentOrm& ABox);
    void DrawPart(int ALevel, const TComponentOrm& APart, const TComponentOrm& ABox, TPlacement& APlacement,
                  QStringList& ASolids, QStringList& AGaps);
    void IncPositionsIfExplodedView(QChar ALayout, TPlacement& APlacement) const;
    TPartLines KindLines(TCSGObject AKind, const TComponentOrm& APart, const TComponentOrm& ABox,
                         const QString& AIndent);
    TPartLines InstanceLines(TCSGObject AKind, const TComponentOrm& APart, const QString& AIndent);
    QString NumberedInstance(const TComponentOrm& APart);
    QString SharedInstance(const TComponentOrm& APart, bool& AFirst);
    QString InstanceId(const QString& ACode);
    void SaveScriptToFile(const TComponentOrm& APart, const QStringList& AScript, const QString& AInstance);
    void SaveSTLToFile(const TComponentOrm& APart, const QString& AInstance);
    bool WriteFile(const QString& AName, const QByteArray& AContent);

    void ReadLookups(const TComponentOrm& ARoot);
    void ReadPartLookups(const TComponentOrm& APart);
    std::unique_ptr<TColorOrm> ReadRawColor() const;
    void PrepareColors();
    const TColorOrm* StoredColor(const QString& ACode) const;
    std::array<QString, 4> MainColor(const TComponentOrm& APart);
    int DrawingAlpha() const;
    QString ScadOpacity() const;
    QStringList Variables(const TComponentOrm& APart) const;
    QStringList ColorValues(const QString& ACode) const;
    static QStringList Properties(const TComponentOrm& APart);

    void IncludeBigMeasures(QStringList& ALines) const;
    void IncludeDescription(QStringList& ALines, const QString& ACode) const;
    void FrameTexts(bool ABigMeasures, const QString& ACode);
    void ShowMessage(const QString& AText) const;

    TDBController& FDBController;
    TDisplayFormats FDisplayFormats;
    QString FFolder;
    QString FWebAddress;
    TOpenSCADOptions FOptions;
    TShowMessageEvent FShowMessage;
    std::unique_ptr<TColorsModel> FModelColors;
    std::unique_ptr<TItemTypesModel> FModelItemTypes;
    std::unique_ptr<TSynonymsModel> FModelSynonyms;
    std::unique_ptr<TColorOrm> FRawColor;
    std::array<bool, TManufacturingTools::KindCount> FDrawable{};
    QString FViewportTranslate;
    QString FViewportRotate;
    QString FViewportDistance;
    TFixed FWholeHeight;
    TFixed FWholeWidth;
    TFixed FWholeDepth;
    int FLastQueries = 0;
    bool FFrameNext = false;
    bool FLastHasCamera = false;
    TOpenSCADBox FDrawnBox;
    std::unique_ptr<TDrawing> FDrawing;
};
