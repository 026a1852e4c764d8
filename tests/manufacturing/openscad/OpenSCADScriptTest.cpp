// The OpenSCAD scripts of component trees on an enterprise database: golden texts of
// small trees (each also read by OpenSCAD with our library when it is installed), the
// placement and grouping rules, the instance files and the failures.
#include "ConfigEditBracket.h"
#include "ConfigurationDrawing.h"
#include "ControllerOpenSCAD.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "ModelItems.h"
#include "ORMParamsMnf.h"
#include "OpenSCADGolden.h"
#include "OpenSCADText.h"
#include "OpenSCADTrees.h"
#include "ProcessLocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <clocale>
#include <gtest/gtest.h>

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

QString Joined(const QStringList& ALines) {
    return ALines.join(u'\n');
}

// The lines of the main module's body, without its first and last line.
QStringList Body(const QStringList& AScript) {
    const qsizetype start = AScript.indexOf(QRegularExpression(S("^module Mod.*")));
    const qsizetype end = AScript.indexOf(S("} /* end */"));
    return AScript.mid(start + 1, end - start - 1);
}

QStringList Matching(const QStringList& ALines, const char* APattern) {
    return ALines.filter(QRegularExpression(S(APattern)));
}

QString FileText(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : S("<missing>");
}

std::vector<TCSGObject> AllKinds() {
    std::vector<TCSGObject> kinds;
    for (const TCSGKind& kind : TManufacturingTools::Kinds())
        kinds.push_back(kind.Kind);
    return kinds;
}

const char* const ProfileScript = "module ModK06() { square([10, 20]); }";
const char* const ItemScript = "module ModK04() { cube([DIM_X, DIM_Y, DIM_Z]); }";
const char* const Stl = "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 10 0 0\n"
                        "vertex 0 10 0\nendloop\nendfacet\nendsolid t\n";

class OpenSCADScriptTest : public ::testing::Test {
protected:
    OpenSCADScriptTest() {
        FController.SetDrawableTypes(AllKinds());
        FController.SetOnShowMessage([this](const QString& AText) { FMessages << AText; });
    }

    static std::unique_ptr<TComponentOrm> Root(const char* AWidth = "1000") {
        return Part(S("CAB-1"), {{S("DIM_X"), S(AWidth)}, {S("DIM_Y"), S("500")}, {S("DIM_Z"), S("800")}});
    }
    // A part of the kind code, 600 x 400 x 19 in the colour OAK.
    static std::unique_ptr<TComponentOrm> Kind(const char* ACode, const char* ALayout,
                                               const char* AOrientation, const QVariantMap& AValues = {}) {
        QVariantMap values{{S("DIM_X"), S("600")},
                           {S("DIM_Y"), S("400")},
                           {S("DIM_Z"), S("19")},
                           {S("LAYOUT"), S(ALayout)},
                           {S("ORIENTATION"), S(AOrientation)},
                           {S("CD_COLOR"), S("OAK")}};
        values.insert(AValues);
        return Part(u'K' + S(ACode), values);
    }
    static std::unique_ptr<TComponentOrm> Board(const char* ALayout, const char* AOrientation,
                                                const QVariantMap& AValues = {}) {
        return Kind("01", ALayout, AOrientation, AValues);
    }
    // The golden text, and OpenSCAD reads it without a warning.
    void Golden(const char* AName, const QStringList& ALines) {
        ExpectGolden(S(AName), ALines);
        EXPECT_TRUE(BracesBalance(ALines)) << AName;
        ExpectReadable(ALines, AName);
    }
    // OpenSCAD, when installed, reads the script with our library without a warning.
    void ExpectReadable(const QStringList& ALines, const char* AName = "") const {
        if (!OpenSCADAvailable()) return;
        EXPECT_EQ(OpenSCADFailure(FController.Folder(), ALines).toStdString(), "") << AName;
    }
    QString InFolder(const QString& AName) const { return QDir(FController.Folder()).filePath(AName); }

    // A part of every kind below the root, each with a board below it, the instance
    // kinds once from a script and once from STL.
    static std::unique_ptr<TComponentOrm> EveryKind() {
        auto root = Root();
        for (const TCSGKind& kind : TManufacturingTools::Kinds()) {
            QVariantMap values{{S("POS_X_1"), S("50")}};
            const QString code = QLatin1String(kind.Code);
            if (code == S("06")) values.insert(S("SCRIPT_DRAWING"), S(ProfileScript));
            if (code == S("04")) values.insert(S("SCRIPT_DRAWING"), S(ItemScript));
            if (code == S("57") || code == S("58")) values.insert(S("SCRIPT_STL"), S(Stl));
            TComponentOrm& part = Add(*root, Kind(kind.Code, "D", "H", values));
            Add(part, Board("F", "V", {{S("DIM_X"), S("100")}, {S("DIM_Y"), S("50")}}));
        }
        Add(*root, Kind("06", "U", "H", {{S("SCRIPT_STL"), S(Stl)}}));
        Add(*root, Kind("04", "U", "H", {{S("SCRIPT_STL"), S(Stl)}}));
        Add(*root, Kind("57", "U", "H", {{S("SCRIPT_DRAWING"), S("module ModK57() { circle(5); }")}}));
        Add(*root, Kind("58", "U", "H", {{S("SCRIPT_DRAWING"), S("module ModK58() { sphere(5); }")}}));
        return root;
    }

    OpenSCADDatabase FDB;
    QTemporaryDir FFolder;
    TOpenSCADController FController{FDB.DB(), TDisplayFormats(), FFolder.path(),
                                    S("https://www.corvelan.com/en/")};
    QStringList FMessages;
};

TEST_F(OpenSCADScriptTest, OneBoardWritesTheFrameItsPlacementAndItsColourAtTheOpacity) {
    auto root = Root();
    Add(*root, Board("L", "H", {{S("POS_X_1"), S("10")}, {S("POS_Y_1"), S("20")}}));
    FController.Options().Opacity = 40;
    Golden("one_board", FController.GetDesign(*root));
    EXPECT_EQ(FController.LastQueries(), 2) << "one item and one colour";
}

TEST_F(OpenSCADScriptTest, AnOperationIsCutFromTheBoardsOfItsLevelUnlessOperationsAreSolid) {
    auto root = Root();
    Add(*root, Board("D", "H"));
    Add(*root, Kind("50", "B", "H", {{S("DIM_X"), S("8")}, {S("DIM_Y"), S("12")}, {S("DIM_Z"), S("15")}}));
    Golden("operation_gap", FController.GetDesign(*root));

    FController.Options().SolidOperations = true;
    const QStringList solid = Body(FController.GetDesign(*root));
    EXPECT_FALSE(Joined(solid).contains(S("difference")));
    EXPECT_EQ(solid.first(), S("   union(){ /*-- Solids --*/"));
    EXPECT_EQ(Matching(solid, "Countersunk\\(8.00, 12.00, 15.00, SolidOperations\\); $").size(), 1);
}

TEST_F(OpenSCADScriptTest, AnOperationAloneOnItsLevelFormsAGroupOfGapsAndCutsNothing) {
    auto root = Root();
    TComponentOrm& board = Add(*root, Board("D", "H"));
    Add(board, Kind("50", "D", "H"));
    const QStringList body = Body(FController.GetDesign(*root));
    EXPECT_EQ(body.first(), S("   union(){ /*-- Solids --*/"));
    EXPECT_FALSE(Joined(body).contains(S("difference")));
    EXPECT_TRUE(body.contains(S("      union(){ /*-- Gaps --*/  ")));

    auto empty = Root();
    EXPECT_EQ(Body(FController.GetDesign(*empty)),
              QStringList({S("   union(){ /*-- Gaps --*/  "), S("   }")}));
}

TEST_F(OpenSCADScriptTest, EachDrawingTakesItsOwnOffsetsOnlyWhenThePartSaysSo) {
    auto root = Root();
    for (const char* own : {"Y", "N"})
        Add(*root, Board("D", "V",
                         {{S("USE_DRAWING_2"), S(own)},
                          {S("USE_DRAWING_3"), S(own)},
                          {S("POS_X_1"), S("1")},
                          {S("POS_X_2"), S("2")},
                          {S("POS_X_3"), S("3")},
                          {S("ROT_Z_1"), S("5")},
                          {S("ROT_Z_3"), S("45")}}));
    FController.Options().WhichDrawing = 3;
    const QStringList script = FController.GetDesign(*root);
    Golden("drawing_3", script);
    EXPECT_EQ(Matching(script, "translate").size(), 2);
    EXPECT_EQ(Matching(script, "^      translate\\(\\[3.00, 0.00, 0.00\\]\\)  /\\* Layout").size(), 1);
    EXPECT_EQ(Matching(script, "^      rotate\\(\\[0.00, 0.00, 45.00\\]\\)  /\\* Rotation \\*/$").size(), 1);
    EXPECT_EQ(Matching(script, "^      translate\\(\\[1.00, 0.00, 0.00\\]\\)  /\\* Layout").size(), 1);
    EXPECT_EQ(Matching(script, "^      rotate\\(\\[0.00, 0.00, 5.00\\]\\)  /\\* Rotation \\*/$").size(), 1);

    FController.Options().WhichDrawing = 2;
    const QStringList second = FController.GetDesign(*root);
    EXPECT_TRUE(second.contains(S("   translate([500.00, 0, 0]) rotate([0, 0, 90]) ")));
    EXPECT_EQ(Matching(second, "translate\\(\\[2.00, ").size(), 1);
    EXPECT_EQ(Matching(second, "translate\\(\\[1.00, ").size(), 1);
}

// A section is written like an operation, so that its group is closed.
TEST_F(OpenSCADScriptTest, ASectionBetweenTwoBoardsIsCutLikeAnOperationAndItsBracesBalance) {
    auto root = Root();
    Add(*root, Board("L", "H"));
    Add(*root,
        Kind("70", "D", "H", {{S("DIM_X"), S("500")}, {S("DIM_Y"), S("250")}, {S("DIM_Z"), S("800")}}));
    Add(*root, Board("R", "H"));
    Golden("section", FController.GetDesign(*root));
    FController.Options().SolidOperations = true;
    const QStringList solid = FController.GetDesign(*root);
    EXPECT_TRUE(BracesBalance(solid));
    EXPECT_EQ(Matching(solid, "^      Section\\(500.00, 250.00, 800.00\\); $").size(), 1);
}

TEST_F(OpenSCADScriptTest, EveryKindBalancesItsBracesWithOperationsCutOrSolid) {
    const auto root = EveryKind();
    Golden("every_kind", FController.GetDesign(*root));
    FController.Options().SolidOperations = true;
    const QStringList solid = FController.GetDesign(*root);
    EXPECT_TRUE(BracesBalance(solid));
    ExpectReadable(solid);
}

TEST_F(OpenSCADScriptTest, ATreeOfEveryKindRendersToAPicture) {
    if (!OpenSCADAvailable()) GTEST_SKIP() << "openscad is not installed";
    const auto root = EveryKind();
    EXPECT_EQ(OpenSCADPictureFailure(FController.Folder(), FController.GetDesign(*root)).toStdString(), "");
}

TEST_F(OpenSCADScriptTest, TheInstanceScriptCarriesTheOccurrencesValuesSynonymsAndProperties) {
    FDB.Add(S("SYNONYMS"),
            {{S("FIELD_NAME"), S("DIM_X")}, {S("SYNONYM_NAME"), S("WIDTH")}, {S("SYNONYM_TWO"), S("ANCHO")}});
    FDB.Add(S("SYNONYMS"), {{S("FIELD_NAME"), S("PROGRAM_ID")}, {S("SYNONYM_NAME"), S("prog id")}});
    auto root = Root();
    TComponentOrm& part = Add(*root, Kind("06", "D", "H",
                                          {{S("SCRIPT_DRAWING"), S(ProfileScript)},
                                           {S("DS_COMPONENT"), S("Rail \"top\"")},
                                           {S("PRICE"), S("12.345")},
                                           {S("PACKAGE"), S("3")},
                                           {S("PROGRAM_ID"), S("P\\1")},
                                           {S("MNF_PATH"), S("A/B")},
                                           {S("EXPLANATION"), S("two\nlines")}}));
    part.Edit();
    part.AddField(ftInteger, S("HOLES")).SetAsInteger(4);
    part.AddField(ftCurrency, S("MARGIN")).SetAsFixed(TFixed::Parse(u"2.5"));
    part.AddField(ftWideString, S("FINISH-1"), 20).SetAsString(S("mat \"A\""));
    part.AddField(ftDateTime, S("MADE"));
    part.Post();
    const QStringList script = FController.GetDesign(*root);
    EXPECT_EQ(script.first(), S("use<K06_001.scad>;"));
    EXPECT_EQ(script.at(1), QString());
    ExpectGolden(S("instance_K06_001"), OpenSCADText::LinesOf(FileText(InFolder(S("K06_001.scad")))));
    EXPECT_TRUE(FileText(InFolder(S("K06_001.scad"))).contains(S("\r\n")));
    ExpectReadable(script);
}

TEST_F(OpenSCADScriptTest, ADescriptionCannotEndItsCommentNorBreakItsLine) {
    auto root = Root();
    Add(*root, Board("D", "H", {{S("DS_COMPONENT"), S("Top */ import(\"x.stl\"); /*\nnext")}}));
    FController.Options().ShowDescription = true;
    const QStringList script = FController.GetDesign(*root);
    EXPECT_EQ(
        Matching(script,
                 "^   union\\(\\)\\{  /\\*----------  K01 => Top \\* / import\\(\"x.stl\"\\); /\\* next  "
                 "----------\\*/$")
            .size(),
        1);
    EXPECT_FALSE(CodeOnly(script).contains(S("import(")));
    EXPECT_TRUE(BracesBalance(script));
    ExpectReadable(script);
}

TEST_F(OpenSCADScriptTest, ItemCodesOfOneIdentifierKeepInstanceFilesOfTheirOwn) {
    FDB.AddKindItem(S("A-1"), "04");
    FDB.AddKindItem(S("A_1"), "04");
    FDB.AddKindItem(S("ABC"), "06");
    auto root = Root();
    for (const char* code : {"A-1", "A_1", "A-1"})
        Add(*root, Part(S(code), {{S("LAYOUT"), S("D")},
                                  {S("ORIENTATION"), S("H")},
                                  {S("SCRIPT_STL"), S("solid ") + S(code) + S("\nendsolid\n")}}));
    for (int i = 0; i < 2; ++i)
        Add(*root,
            Part(S("ABC"), {{S("LAYOUT"), S("D")}, {S("ORIENTATION"), S("H")}, {S("SCRIPT_STL"), S(Stl)}}));
    const QStringList script = FController.GetDesign(*root);
    EXPECT_EQ(FileText(InFolder(S("A_1.stl"))), S("solid A-1\nendsolid\n"));
    EXPECT_EQ(FileText(InFolder(S("A_1_2.stl"))), S("solid A_1\nendsolid\n"));
    EXPECT_EQ(Matching(script, "import\\(\"A_1.stl\"\\);").size(), 2);
    EXPECT_EQ(Matching(script, "import\\(\"A_1_2.stl\"\\);").size(), 1);
    EXPECT_EQ(Matching(script, "import\\(\"ABC_00[12].stl\"\\);").size(), 2);
    EXPECT_TRUE(QFile::exists(InFolder(S("ABC_001.stl"))) && QFile::exists(InFolder(S("ABC_002.stl"))));
    EXPECT_EQ(QFileInfo(InFolder(S("ABC_001.stl"))).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
    EXPECT_EQ(FMessages, QStringList());
    ASSERT_TRUE(FController.SaveToFolder(S("../elsewhere/main.scad"), script));
    EXPECT_EQ(FileText(InFolder(S("main.scad"))).toUtf8(), OpenSCADText::FileBytes(script));

    // A second drawing numbers its instances from 001 again.
    FController.GetDesign(*root);
    EXPECT_FALSE(QFile::exists(InFolder(S("ABC_003.stl"))));
}

TEST_F(OpenSCADScriptTest, TheScriptIsTheSameWhateverTheProcessLocale) {
    const auto root = EveryKind();
    FController.Options().ShowBigMeasures = true;
    FController.Options().ExpandParts = true;
    const QByteArray inC = OpenSCADText::FileBytes(FController.GetDesign(*root));
    const QLocale previous;
    ASSERT_TRUE(SetProcessLocale("de_DE.UTF-8"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray inGerman = OpenSCADText::FileBytes(FController.GetDesign(*root));
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(previous);
    EXPECT_EQ(inGerman, inC);
    EXPECT_TRUE(inC.contains("text(\"1000.00\", size   = 120.00"));
}

// The program in Castellano shows 1.234,50 on its screens; the script it writes keeps the
// point and no grouping, its measures and colour fractions alike.
TEST_F(OpenSCADScriptTest, AScriptWrittenWhileTheProgramIsInSpanishKeepsThePoint) {
    auto root = Root("1234.5");
    Add(*root, Board("D", "H", {{S("DIM_X"), S("1234.567")}, {S("POS_X_1"), S("1500.25")}}));
    FController.Options().ShowBigMeasures = true;
    const QByteArray inC = OpenSCADText::FileBytes(FController.GetDesign(*root));
    TSetup setup;
    setup.SetLanguage(TLanguageLocation::es_ES);
    ASSERT_EQ(FormatFixed(S("#,##0.00"), TFixed::Parse(u"1234.5")), S("1.234,50"));
    const QByteArray inSpanish = OpenSCADText::FileBytes(FController.GetDesign(*root));
    SetDisplayLocale(QLocale::c());
    EXPECT_EQ(inSpanish, inC);
    EXPECT_TRUE(inSpanish.contains("text(\"1234.50\"")) << inSpanish.toStdString();
    EXPECT_TRUE(inSpanish.contains("1234.57")) << inSpanish.toStdString();
    EXPECT_FALSE(inSpanish.contains("1.234")) << inSpanish.toStdString();
}

TEST_F(OpenSCADScriptTest, TheConfigurationEditorsSelectedPartCarriesTheSelectionColour) {
    FDB.AddItem(S("TABLE"), {{S("DIM_X"), 1200}, {S("DIM_Y"), 600}, {S("DIM_Z"), 750}});
    TConfigurationsModel model(FDB.DB(), TDisplayFormats(), true);
    TConfigurationDeploy deploy(model);
    const auto item = TItemsModel(FDB.DB(), TDisplayFormats(), true).GetCurrent(S("TABLE"));
    TConfigMemberOrm::TMembers members;
    for (const char* layout : {"D", "U"}) {
        auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
        model.SetDefaultValues(*member);
        member->Edit();
        member->Field(S("CD_PARENT")).SetAsString(S("TABLE"));
        member->Field(S("CD_COMPONENT")).SetAsString(S("K02"));
        member->Field(S("DS_COMPONENT")).SetAsString(S("Shelf ") + S(layout));
        member->Field(S("CD_COLOR")).SetAsString(S("OAK"));
        member->Field(S("FORMULA_CD_COLOR")).SetAsString(S("CD_COLOR"));
        const std::pair<const char*, const char*> measures[] = {
            {"DIM_X", "1200"}, {"DIM_Y", "600"}, {"DIM_Z", "19"}};
        for (const auto& [field, value] : measures)
            member->Field(S(field)).SetAsString(S(value));
        member->Field(S("LAYOUT")).SetAsString(S(layout));
        member->Field(S("ORIENTATION")).SetAsString(S("H"));
        PostAllowingMissingValues(*member);
        members.push_back(std::move(member));
    }
    members.back()->TagFloat = 1;
    TParamsMnfOrm parameters{TDisplayFormats()};
    parameters.New();
    parameters.Field(S("SHOW_SELECTED_ONE")).SetAsString(S("Y"));
    PostAllowingMissingValues(parameters);
    const auto root = ConfigurationDrawing::BuildRoot(deploy, TDrawRequest{*item, members, parameters});
    const QStringList script = FController.GetDesign(*root);
    Golden("configuration_selected", script);
    // Oak at the default opacity, the selection's yellow with the drawing's alpha.
    EXPECT_EQ(
        Matching(script, "BoardOneSide\\(1200.00, 600.00, 19.00, 0.50196, 0.37647, 0.25098, 0.90196,").size(),
        1);
    EXPECT_EQ(
        Matching(script, "BoardOneSide\\(1200.00, 600.00, 19.00, 1.00000, 1.00000, 0.00000, 0.90196,").size(),
        1);
}

TEST_F(OpenSCADScriptTest, PartsLeftOutOrOnlyPlacingTheirChildren) {
    FDB.AddKindItem(S("HID"), "01");
    struct TCase {
        const char* Name;
        std::function<void(TComponentOrm&)> Tree;
        std::function<void(TOpenSCADOptions&)> Options;
        QStringList Expected; // the ids of the header lines, in order
    };
    const auto none = [](TOpenSCADOptions&) {};
    const auto child = [](TComponentOrm& AParent) {
        Add(AParent, Board("D", "H", {{S("CD_COMPONENT"), S("HID")}}));
    };
    const TCase cases[] = {
        {"hidden in its drawing with its subtree",
         [&](TComponentOrm& root) {
             child(Add(root, Board("D", "H", {{S("HIDE_1"), S("Y")}})));
         },
         none,
         {}},
        {"hidden in another drawing",
         [&](TComponentOrm& root) {
             child(Add(root, Board("D", "H", {{S("HIDE_1"), S("Y")}})));
         },
         [](TOpenSCADOptions& o) { o.WhichDrawing = 2; },
         {"K01", "K01", "HID"}},
        {"without layout", [&](TComponentOrm& root) { child(Add(root, Board("", "H"))); }, none, {}},
        {"without orientation", [&](TComponentOrm& root) { child(Add(root, Board("D", " "))); }, none, {}},
        {"a mitre joint needs no layout",
         [&](TComponentOrm& root) { Add(root, Kind("63", "", "")); },
         none,
         {"K63"}},
        {"auxiliary",
         [&](TComponentOrm& root) {
             child(Add(root, Part(S("AUXB"), {{S("LAYOUT"), S("D")}, {S("ORIENTATION"), S("H")}})));
         },
         none,
         {}},
        {"auxiliary shown",
         [&](TComponentOrm& root) {
             Add(root, Part(S("AUXB"), {{S("LAYOUT"), S("D")}, {S("ORIENTATION"), S("H")}}));
         },
         [](TOpenSCADOptions& o) { o.ShowAuxiliaryParts = true; },
         {"AUXB"}},
        {"auxiliary with every detail",
         [&](TComponentOrm& root) {
             Add(root, Part(S("AUXB"), {{S("LAYOUT"), S("D")}, {S("ORIENTATION"), S("H")}}));
         },
         [](TOpenSCADOptions& o) { o.ShowAllDetails = true; },
         {"AUXB"}},
        {"no item type places its children",
         [&](TComponentOrm& root) {
             child(Add(root, Part(S("UNKNOWN"), {{S("LAYOUT"), S("D")}, {S("ORIENTATION"), S("H")}})));
         },
         none,
         {"UNKNOWN", "HID"}},
    };
    for (const TCase& test : cases) {
        auto root = Root();
        test.Tree(*root);
        FController.Options() = TOpenSCADOptions();
        test.Options(FController.Options());
        const QStringList script = FController.GetDesign(*root);
        QStringList ids;
        for (const QString& line : Matching(Body(script), "/\\*----------  "))
            ids << line.section(S("----------  "), 1).section(u' ', 0, 0);
        EXPECT_EQ(ids, test.Expected) << test.Name;
        EXPECT_TRUE(BracesBalance(script)) << test.Name;
    }
}

TEST_F(OpenSCADScriptTest, AKindTheUserDoesNotDrawPlacesOnlyItsChildren) {
    std::vector<TCSGObject> kinds = AllKinds();
    std::erase(kinds, TCSGObject::csgRawboard);
    FController.SetDrawableTypes(kinds);
    auto root = Root();
    Add(Add(*root, Board("U", "H")), Kind("02", "D", "H"));
    const QStringList body = Body(FController.GetDesign(*root));
    EXPECT_EQ(Matching(body, "RawBoard").size(), 0);
    EXPECT_EQ(Matching(body, "BoardOneSide").size(), 1);
    // The board's placement opens the group of its children, once.
    EXPECT_EQ(Matching(body, "K01 =>").size(), 1);
    EXPECT_EQ(Matching(body, "translate\\(\\[0.00, 400.00, 800.00\\]\\)").size(), 1);
    EXPECT_TRUE(BracesBalance(body));
}

TEST_F(OpenSCADScriptTest, APartAtTheOriginWritesNoTransformations) {
    auto root = Root();
    Add(*root, Kind("50", "D", "H"));
    const QStringList body = Body(FController.GetDesign(*root));
    EXPECT_EQ(body, QStringList({S("   union(){ /*-- Gaps --*/  "),
                                 S("   union(){  /*----------  K50 => Part K50  ----------*/"),
                                 S("      Countersunk(600.00, 400.00, 19.00, SolidOperations); "), S("   }"),
                                 S("   }")}));
}

TEST_F(OpenSCADScriptTest, TheExplodedViewMovesTopLevelPartsNearTheOutsideOutwards) {
    auto root = Part(S("WIDE"), {{S("DIM_X"), S("2000")}, {S("DIM_Y"), S("600")}, {S("DIM_Z"), S("800")}});
    Add(*root, Board("B", "H"));
    Add(*root, Board("R", "V"));
    Add(*root, Board("L", "V", {{S("POS_X_1"), S("1000")}}));
    TComponentOrm& nested = Add(*root, Kind("00", "D", "H"));
    Add(nested, Board("F", "H"));
    FController.Options().ExpandParts = true;
    const QStringList script = FController.GetDesign(*root);
    EXPECT_EQ(Matching(script, "translate\\(\\[0.00, 800.00, 400.00\\]\\)").size(), 1) << "back, 200 further";
    EXPECT_EQ(Matching(script, "translate\\(\\[2200.00, 0.00, 0.00\\]\\)").size(), 1) << "right";
    EXPECT_EQ(Matching(script, "translate\\(\\[1000.00, 400.00, 0.00\\]\\)").size(), 1)
        << "far from the left";
    EXPECT_EQ(Matching(script, "translate\\(\\[0.00, 0.00, 400.00\\]\\)").size(), 1) << "below the top level";
}

TEST_F(OpenSCADScriptTest, TheLabelsOfTheWholeAndTheViewportOfTheNextScriptOnly) {
    auto root = Root();
    Add(*root, Board("D", "H"));
    FController.Options().ShowBigMeasures = true;
    FController.Options().ShowDescription = true;
    FController.SetViewport(S("[1, 2, 3]"), S("[55, 0, 25]"), S("4000"));
    const QStringList script = FController.GetDesign(*root);
    EXPECT_EQ(script.mid(0, 5), QStringList({QString(), S("$vpd = 4000;"), S("$vpr = [55, 0, 25];"),
                                             S("$vpt = [1, 2, 3];"), S("//") + QString(88, u'*') + u'/'}));
    const QStringList labels = script.mid(script.indexOf(S("} /* end */")) + 1);
    EXPECT_EQ(labels.size(), 8 * 3 - 1 + 8);
    EXPECT_EQ(labels.first(), S("translate([500.00, -100, -80]){") + QString(80 - 27, u' '));
    EXPECT_EQ(Matching(labels, "^translate\\(\\[1350.00, 0, 533.33\\]\\)\\{ +$").size(), 1);
    EXPECT_EQ(Matching(labels, "text\\(\"CAB-1\", size = 120.00, font").size(), 1);
    EXPECT_TRUE(BracesBalance(script));

    const QStringList next = FController.GetDesign(*root);
    EXPECT_FALSE(Joined(next).contains(S("$vp")));
    auto flat = Root("0.4");
    EXPECT_EQ(Matching(FController.GetDesign(*flat), "^translate").size(), 1) << "the description only";
}

// A first script opens on its parts (a board in the corner of a big cabinet, or below a
// root without measures), once, unless a camera is set; nothing drawn gives no camera.
TEST_F(OpenSCADScriptTest, AFramedScriptOpensOnItsPartsWhateverTheRootMeasures) {
    const QStringList camera{S("$vpd = 1848.79;"), S("$vpr = [ 55.00, 0.00, 25.00 ];"),
                             S("$vpt = [ 1700.00, 1400.00, 9.50 ];")};
    for (const char* measure : {"2000", "0"}) {
        auto root =
            Part(S("CAB-1"), {{S("DIM_X"), S(measure)}, {S("DIM_Y"), S(measure)}, {S("DIM_Z"), S(measure)}});
        Add(*root, Board("D", "H", {{S("POS_X_1"), S("1400")}, {S("POS_Y_1"), S("1200")}}));
        FController.SetFrameNextDrawing(true);
        EXPECT_EQ(FController.GetDesign(*root).mid(1, 3), camera) << measure;
        EXPECT_TRUE(FController.LastDrawingHasCamera());
        EXPECT_FALSE(Joined(FController.GetDesign(*root)).contains(S("$vp"))) << "the next keeps the user's";
        EXPECT_FALSE(FController.LastDrawingHasCamera());
    }
    auto root = Root();
    Add(*root, Board("D", "H"));
    FController.SetFrameNextDrawing(true);
    FController.SetViewport(S("[1, 2, 3]"), S("[55, 0, 25]"), S("4000"));
    EXPECT_EQ(FController.GetDesign(*root).at(1), S("$vpd = 4000;"));

    // A countersink alone is cut from nothing.
    auto bare = Root();
    Add(*bare, Kind("50", "D", "H"));
    FController.SetFrameNextDrawing(true);
    EXPECT_FALSE(Joined(FController.GetDesign(*bare)).contains(S("$vp")));
    EXPECT_FALSE(FController.LastDrawingHasCamera());
    EXPECT_TRUE(FController.DrawnBox().IsEmpty());
}

// The texts of the whole measures and of the description lie outside the parts: the box
// takes in where they are written.
TEST_F(OpenSCADScriptTest, TheDrawnBoxTakesInTheTextsOfTheWhole) {
    auto root = Root();
    Add(*root, Board("D", "H"));
    FController.GetDesign(*root);
    const TOpenSCADBox board = FController.DrawnBox();
    FController.Options().ShowBigMeasures = true;
    FController.GetDesign(*root);
    const TOpenSCADBox measures = FController.DrawnBox();
    EXPECT_GT(measures.High()[0], 1000 + 350) << "the height written right of the whole";
    EXPECT_LT(measures.Low()[2], -80) << "the width written below it";
    FController.Options().ShowBigMeasures = false;
    FController.Options().ShowDescription = true;
    FController.GetDesign(*root);
    EXPECT_LT(FController.DrawnBox().Low()[2], -320);
    EXPECT_EQ(board.High()[0], 600);
}

// The box of what is drawn is where OpenSCAD renders it: every placement of the board
// table and of the other kinds, turned and nested parts, the second drawing, the exploded
// view, and parts left out or cut away.
TEST_F(OpenSCADScriptTest, TheDrawnBoxIsWhereOpenSCADRendersTheParts) {
    if (!OpenSCADAvailable()) GTEST_SKIP() << "openscad is not installed";
    struct TCase {
        QString Name;
        std::unique_ptr<TComponentOrm> Tree;
        bool Solid = false;
        int Drawing = 1;
        bool Exploded = false;
    };
    std::vector<TCase> cases;
    const QVariantMap moved{{S("POS_X_1"), S("30")}, {S("POS_Y_1"), S("20")}, {S("POS_Z_1"), S("10")}};
    for (const char* layout : {"B", "D", "F", "L", "R", "U"}) {
        for (const char* orientation : {"H", "V"}) {
            auto root = Root();
            Add(*root, Board(layout, orientation, moved));
            cases.push_back({S(layout) + S(orientation), std::move(root)});
        }
        auto root = Root();
        Add(*root, Kind("54", layout, "H", moved));
        cases.push_back({S("rebate ") + S(layout), std::move(root), true});
    }
    {
        auto root = Root();
        TComponentOrm& turned =
            Add(*root, Board("D", "H",
                             {{S("POS_X_1"), S("300")}, {S("ROT_Z_1"), S("30")}, {S("ROT_X_1"), S("15")}}));
        Add(turned,
            Board("L", "V", {{S("DIM_X"), S("100")}, {S("DIM_Y"), S("50")}, {S("POS_Z_1"), S("200")}}));
        cases.push_back({S("turned and nested"), std::move(root)});
    }
    {
        auto root = Root();
        Add(*root, Board("R", "V"));
        Add(*root, Board("F", "H", {{S("POS_X_1"), S("150")}}));
        cases.push_back({S("second drawing"), std::move(root), false, 2});
    }
    {
        auto root = Root();
        Add(*root, Board("B", "H"));
        Add(*root, Board("R", "V"));
        Add(*root, Board("L", "V"));
        cases.push_back({S("exploded"), std::move(root), false, 1, true});
    }
    {
        auto root = Root();
        Add(*root, Board("D", "H"));
        Add(*root, Board("D", "H", {{S("POS_X_1"), S("5000")}, {S("HIDE_1"), S("Y")}}));
        Add(*root, Part(S("AUXB"), {{S("DIM_X"), S("10")},
                                    {S("DIM_Y"), S("10")},
                                    {S("DIM_Z"), S("10")},
                                    {S("LAYOUT"), S("D")},
                                    {S("ORIENTATION"), S("H")},
                                    {S("POS_Z_1"), S("3000")}}));
        Add(*root, Kind("54", "D", "H", {{S("POS_Y_1"), S("-2000")}}));
        cases.push_back({S("hidden, auxiliary and cut away"), std::move(root)});
    }
    for (const TCase& test : cases) {
        FController.Options().SolidOperations = test.Solid;
        FController.Options().WhichDrawing = test.Drawing;
        FController.Options().ExpandParts = test.Exploded;
        const QStringList script = FController.GetDesign(*test.Tree);
        const TRenderedBox rendered = OpenSCADRenderedBox(FController.Folder(), script);
        ASSERT_EQ(rendered.Failure.toStdString(), "") << test.Name.toStdString();
        const TOpenSCADBox& drawn = FController.DrawnBox();
        for (size_t axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(drawn.Low()[axis], rendered.Low[axis], 0.05)
                << test.Name.toStdString() << " axis " << axis;
            EXPECT_NEAR(drawn.High()[axis], rendered.High[axis], 0.05)
                << test.Name.toStdString() << " axis " << axis;
        }
    }
}

TEST_F(OpenSCADScriptTest, APartWithoutItsDrawingEndsTheDrawingWithTheReason) {
    const struct {
        const char* Kind;
        QVariantMap Values;
        QString Message;
    } cases[] = {
        {"06", {}, TOpenSCADController::TextProfileWithoutDrawing},
        {"04", {}, TOpenSCADController::TextOtherWithoutDrawing + S("K04]")},
        {"58", {}, TOpenSCADController::TextOtherOpWithoutDrawing},
        {"57", {}, TOpenSCADController::TextCagedWithoutDrawing},
        {"06", {{S("SCRIPT_DRAWING"), S("module Other() {}")}}, TOpenSCADController::TextModuleName},
        {"06", {{S("SCRIPT_DRAWING"), S("")}}, TOpenSCADController::TextModuleName},
    };
    for (const auto& test : cases) {
        auto root = Root();
        Add(*root, Kind(test.Kind, "D", "H", test.Values));
        try {
            FController.GetDesign(*root);
            ADD_FAILURE() << test.Kind << " drew";
        } catch (const Exception& failure) {
            EXPECT_EQ(failure.Message(), test.Message) << test.Kind;
        }
    }
    EXPECT_FALSE(QFile::exists(InFolder(S("K06_001.scad"))));
}

TEST_F(OpenSCADScriptTest, AnSTLFileThatCannotBeWrittenIsSaidAndTheDrawingGoesOn) {
    TOpenSCADController controller(FDB.DB(), TDisplayFormats(), InFolder(S("missing/folder")), QString());
    controller.SetDrawableTypes(AllKinds());
    controller.SetOnShowMessage([this](const QString& AText) { FMessages << AText; });
    auto root = Root();
    Add(*root, Kind("04", "D", "H", {{S("SCRIPT_STL"), S(Stl)}}));
    const QStringList script = controller.GetDesign(*root);
    EXPECT_EQ(FMessages, QStringList{TOpenSCADController::TextFileNotWritten});
    EXPECT_EQ(Matching(script, "import\\(\"K04.stl\"\\);").size(), 1);
}

TEST_F(OpenSCADScriptTest, EachItemAndColourIsReadOnceADrawing) {
    auto root = Root();
    for (int i = 0; i < 20; ++i)
        Add(Add(*root, Board("D", "H")), Kind("02", "U", "H", {{S("CD_COLOR"), S("WHT")}}));
    FController.GetDesign(*root);
    EXPECT_EQ(FController.LastQueries(), 4);
}

} // namespace
