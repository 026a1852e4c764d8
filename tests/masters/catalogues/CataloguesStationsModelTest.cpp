#include "CataloguesStationsDatabase.h"
#include "Corvelan.Exceptions.h"
#include "DMMasterData.h"
#include "ModelCatalogues.h"
#include "ModelMnfStations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList Codes(TMasterDataModel& AModel) {
    QStringList codes;
    for (AModel.Refresh(); !AModel.Eof(); AModel.Next())
        codes << AModel.GetCurrentRecord()->Field(AModel.KeyField()).AsString();
    return codes;
}

} // namespace

TEST(CataloguesStationsModel, SearchExpressionsOnSqlServerAsGoldenText) {
    const QString collate = TDBCustomModel::CollateFor(TDBType::dbtMSSQL);
    const QList<TSearchedColumn> catalogue{{QStringLiteral("CD_CATALOGUE")},
                                           {QStringLiteral("DS_CATALOGUE")}};
    EXPECT_EQ(SearchedTextExpression(TDBType::dbtMSSQL, collate, catalogue, false),
              QStringLiteral("RTRIM(LTRIM(COALESCE(CD_CATALOGUE COLLATE Modern_Spanish_BIN, ''))) + '|' + "
                             "RTRIM(LTRIM(COALESCE(DS_CATALOGUE COLLATE Modern_Spanish_BIN, ''))) + '|'"));
    const QList<TSearchedColumn> station{{QStringLiteral("CD_MNF_STATION")},
                                         {QStringLiteral("DS_MNF_STATION")}};
    EXPECT_EQ(SearchedTextExpression(TDBType::dbtMSSQL, collate, station, false, false),
              QStringLiteral("RTRIM(LTRIM(COALESCE(CD_MNF_STATION COLLATE Modern_Spanish_BIN, ''))) + '|' + "
                             "RTRIM(LTRIM(COALESCE(DS_MNF_STATION COLLATE Modern_Spanish_BIN, '')))"));
}

// InterBase has no TRIM and no UTF8 collation: each value upper-cased on its own.
TEST(CataloguesStationsModel, TheInterBaseSearchedTextUsesNeitherTrimNorCollation) {
    const QString collate = TDBCustomModel::CollateFor(TDBType::dbtInterbase);
    const QList<TSearchedColumn> columns{{QStringLiteral("CD_CATALOGUE")},
                                         {QStringLiteral("PRC_TAX"), TSearchedColumn::Decimal2}};
    EXPECT_EQ(
        SearchedTextExpression(TDBType::dbtInterbase, collate, columns),
        QStringLiteral("UPPER(COALESCE(CD_CATALOGUE, '')) || '|' || "
                       "UPPER(COALESCE(CAST(CAST(PRC_TAX AS NUMERIC(18,2)) AS VARCHAR(30)), '')) || '|'"));
    EXPECT_EQ(SearchedTextExpression(TDBType::dbtInterbase, collate, columns, false, false),
              QStringLiteral("COALESCE(CD_CATALOGUE, '') || '|' || "
                             "COALESCE(CAST(CAST(PRC_TAX AS NUMERIC(18,2)) AS VARCHAR(30)), '')"));
    // Firebird keeps its trimmed, collated form.
    EXPECT_EQ(SearchedTextExpression(TDBType::dbtFirebird, TDBCustomModel::CollateFor(TDBType::dbtFirebird),
                                     {{QStringLiteral("CD_CATALOGUE")}}),
              QStringLiteral("UPPER(TRIM(COALESCE(CD_CATALOGUE COLLATE UTF8 , '')) || '|')"));
}

TEST(CataloguesStationsModel, CataloguesAreSearchedInAnyWordOrderAndWrittenThroughTheCurrentResult) {
    CataloguesStationsDatabase db;
    db.AddCatalogue(QStringLiteral("K2"), QStringLiteral("KITCHEN CHAIRS"));
    db.AddCatalogue(QStringLiteral("B1"), QStringLiteral("BEDROOM"));
    db.AddCatalogue(QStringLiteral("O'R"), QStringLiteral("O'REILLY LINE"));
    TCataloguesModel model(db.DB(), TDisplayFormats(), true);
    EXPECT_EQ(Codes(model), (QStringList{"B1", "K2", "O'R"}));
    model.ExecuteSearch(QStringLiteral("CHAIRS KITCHEN"));
    EXPECT_EQ(Codes(model), QStringList{"K2"});
    model.ExecuteSearch(QStringLiteral("o'r"));
    EXPECT_EQ(Codes(model), QStringList{"O'R"});

    // B1 is in the table but not in the current result.
    auto old = model.FindRecord(QStringLiteral("B1"));
    ASSERT_NE(old, nullptr);
    auto changed = dynamic_cast<TCatalogueOrm&>(*old).Clone();
    EXPECT_THROW(model.Update(*changed, *old), EcvModelRecordNotFound);
    EXPECT_THROW(model.Delete(*old), EcvModelRecordNotFound);
    model.ExecuteSearch(QString());
    auto duplicate = model.FindRecord(QStringLiteral("K2"));
    EXPECT_THROW(model.Insert(*duplicate), EcvModelInsertImpossible);
    db.AddItem(QStringLiteral("BED"), QStringLiteral("B1"));
    EXPECT_THROW(model.Delete(*old), EcvModelDeleteImpossible);
    EXPECT_EQ(db.Catalogues(), (QStringList{"B1", "K2", "O'R"}));
    // Items name it: the reference check says so before the database refuses.
    EXPECT_TRUE(model.IsReferenced(QStringLiteral("B1")));
    EXPECT_EQ(model.DBIntegrity()->LastTableName(), QStringLiteral("ITEMS"));
    db.Insert(QStringLiteral("FILES_CATALOGUE"), {{QStringLiteral("ID_FILE_CATALOGUE"), 1},
                                                  {QStringLiteral("CD_CATALOGUE"), QStringLiteral("B1")}});
    EXPECT_TRUE(model.IsReferenced(QStringLiteral("B1")));
    EXPECT_EQ(model.DBIntegrity()->LastTableName(), QStringLiteral("FILES_CATALOGUE"));
}

TEST(CataloguesStationsModel, StationReferencesAreAskedInTheirOrder) {
    CataloguesStationsDatabase db;
    db.AddStation(QStringLiteral("CUT"), QStringLiteral("CUTTING"));
    TMnfStationsModel model(db.DB(), TDisplayFormats(), true);
    EXPECT_FALSE(model.IsReferenced(QStringLiteral("CUT")));
    db.Insert(QStringLiteral("CMP_ORD_MNF"), {{QStringLiteral("CD_MNF_STATION"), QStringLiteral("CUT")}});
    EXPECT_TRUE(model.IsReferenced(QStringLiteral("CUT")));
    EXPECT_EQ(model.DBIntegrity()->LastTableName(), QStringLiteral("CMP_ORD_MNF"));
    db.Insert(QStringLiteral("CONFIGURATIONS"), {{QStringLiteral("CD_MNF_STATION"), QStringLiteral("CUT")}});
    EXPECT_TRUE(model.IsReferenced(QStringLiteral("CUT")));
    EXPECT_EQ(model.DBIntegrity()->LastTableName(), QStringLiteral("CONFIGURATIONS"));
}

TEST(CataloguesStationsModel, TheImportWalkTakesPictureFilesAsTheyAre) {
    CataloguesStationsDatabase db;
    db.AddStation(QStringLiteral("CUT"), QStringLiteral("CUTTING"));
    db.AddStation(QStringLiteral("EDG"), QStringLiteral("EDGING"), QStringLiteral("N"));
    db.AddStation(QStringLiteral("PAC"), QStringLiteral("PACKING"));
    db.Exec(QStringLiteral("UPDATE MNF_STATIONS SET IMG_PHOTO = :p WHERE CD_MNF_STATION = 'PAC'"),
            {{QStringLiteral("p"), QByteArray("old photo")}});
    QTemporaryDir folder;
    // Any bytes: the walk does not decode them.
    const QByteArray picture("\x89PNG\r\n\x1a\n and the rest", 22);
    QFile file(QDir(folder.path()).filePath(QStringLiteral("EDG.PNG")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(picture);
    file.close();

    TMnfStationsModel model(db.DB(), TDisplayFormats(), true);
    EXPECT_EQ(model.ImportPhotos(folder.path()), 1);
    EXPECT_EQ(db.Photo(QStringLiteral("EDG")), picture);
    EXPECT_EQ(db.Photo(QStringLiteral("PAC")), QByteArray("old photo"));
    EXPECT_TRUE(db.Photo(QStringLiteral("CUT")).isEmpty());
    EXPECT_EQ(db.Column(QStringLiteral("SELECT CD_MNF_STATION || DS_MNF_STATION || ACTIVE FROM MNF_STATIONS "
                                       "ORDER BY 1")),
              (QStringList{"CUTCUTTINGY", "EDGEDGINGN", "PACPACKINGY"}));

    QTemporaryDir exported;
    EXPECT_EQ(model.ExportPhotos(exported.path()), 2);
    QFile written(QDir(exported.path()).filePath(QStringLiteral("PAC.PNG")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("old photo"));
}

TEST(CataloguesStationsModel, ACodeThatIsNoFileNameNamesNoPhotoFile) {
    EXPECT_EQ(StationPhotoFile(QStringLiteral("/p"), QStringLiteral("A1")), QStringLiteral("/p/A1.PNG"));
    for (const char* code : {"", "..", "a/b", "."})
        EXPECT_TRUE(StationPhotoFile(QStringLiteral("/p"), QString::fromUtf8(code)).isEmpty()) << code;
}
