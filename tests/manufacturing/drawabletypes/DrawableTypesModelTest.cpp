// The drawable kinds of a user on a whole enterprise database: the rows completed to the
// 27 kinds without touching the stored ones, the kinds the drawing gets, and the writes.
#include "Corvelan.Exceptions.h"
#include "EnterpriseTables.h"
#include "ModelDrawableTypes.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

class DrawableTypesModelTest : public ::testing::Test {
protected:
    DrawableTypesModelTest() {
        for (const char* user : {"U1", "U2"})
            InsertRow(FDB.DB(), QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QLatin1String(user)}});
    }

    std::unique_ptr<TDrawableTypesModel> Model(const QString& AUser, bool AInitialize = true) {
        auto model = std::make_unique<TDrawableTypesModel>(FDB.DB(), TDisplayFormats(), false);
        model->SetUser(AUser);
        if (AInitialize) model->DoInitialize();
        return model;
    }
    // The user's rows as "code=flag", by code.
    QStringList Rows(const QString& AUser) {
        return FDB.Column(QStringLiteral("SELECT CD_CSG_OBJECT || '=' || DRAWABLE FROM DRAWABLE_TYPES "
                                         "WHERE CD_USER = :u ORDER BY CD_CSG_OBJECT"),
                          {{QStringLiteral("u"), AUser}});
    }
    static QStringList Codes(const std::vector<TCSGObject>& AKinds) {
        QStringList codes;
        for (const TCSGObject kind : AKinds)
            codes << TManufacturingTools::GetCodeCSGObject(kind);
        return codes;
    }
    static QStringList AllCodes() {
        QStringList codes;
        for (const TCSGKind& kind : TManufacturingTools::Kinds())
            codes << QLatin1String(kind.Code);
        codes.sort();
        return codes;
    }

    EnterpriseWithoutRowsCopy FDB;
};

TEST_F(DrawableTypesModelTest, ANewUserGetsEveryKindDrawnInCodeOrder) {
    const auto model = Model(QStringLiteral("U1"));
    QStringList listed;
    for (; !model->Eof(); model->Next()) {
        const auto row = model->GetCurrent();
        EXPECT_EQ(row->FCD_USER->AsString(), QStringLiteral("U1"));
        EXPECT_EQ(row->FDRAWABLE->AsString(), QStringLiteral("T"));
        listed << row->FCD_CSG_OBJECT->AsString();
    }
    EXPECT_EQ(listed, AllCodes());
    EXPECT_TRUE(Rows(QStringLiteral("U2")).isEmpty());
}

TEST_F(DrawableTypesModelTest, CompletionBringsBackAMissingKindAndKeepsTheOthers) {
    Model(QStringLiteral("U1"));
    FDB.Exec(QStringLiteral("DELETE FROM DRAWABLE_TYPES WHERE CD_USER = 'U1' AND CD_CSG_OBJECT = '05'"));
    FDB.Exec(QStringLiteral(
        "UPDATE DRAWABLE_TYPES SET DRAWABLE = 'F' WHERE CD_USER = 'U1' AND CD_CSG_OBJECT = '02'"));
    // A row of no kind is left alone.
    FDB.Exec(QStringLiteral(
        "INSERT INTO DRAWABLE_TYPES (CD_USER, CD_CSG_OBJECT, DRAWABLE) VALUES ('U1', '99', 'F')"));
    Model(QStringLiteral("U1"));
    const QStringList rows = Rows(QStringLiteral("U1"));
    EXPECT_EQ(rows.size(), 28);
    EXPECT_TRUE(rows.contains(QStringLiteral("05=T")));
    EXPECT_TRUE(rows.contains(QStringLiteral("02=F")));
    EXPECT_TRUE(rows.contains(QStringLiteral("99=F")));
}

TEST_F(DrawableTypesModelTest, TheDrawingGetsTheDrawnKindsAndAUserWhoClearedAllNone) {
    // A user without rows: completed at the first drawing, every kind drawn.
    auto model = Model(QStringLiteral("U2"), false);
    EXPECT_EQ(Codes(model->GetDrawableTypes()), AllCodes());
    EXPECT_EQ(Rows(QStringLiteral("U2")).size(), TManufacturingTools::KindCount);

    model->Update(QStringLiteral("05"), false);
    model->Update(QStringLiteral("77"), false); // no such row: nothing happens
    const std::vector<TCSGObject> kinds = model->GetDrawableTypes();
    EXPECT_EQ(kinds.size(), size_t(TManufacturingTools::KindCount - 1));
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), TCSGObject::csgEdge), 0);

    FDB.Exec(QStringLiteral("UPDATE DRAWABLE_TYPES SET DRAWABLE = 'F' WHERE CD_USER = 'U2'"));
    EXPECT_TRUE(model->GetDrawableTypes().empty());
    EXPECT_EQ(Rows(QStringLiteral("U2")).filter(QStringLiteral("=T")).size(), 0);
}

TEST_F(DrawableTypesModelTest, WritingAllRowsIsOneTransaction) {
    auto model = Model(QStringLiteral("U1"));
    QList<QPair<QString, bool>> rows;
    for (const QString& code : AllCodes())
        rows << QPair<QString, bool>{code, code != QLatin1String("03")};
    model->Update(rows);
    EXPECT_EQ(Rows(QStringLiteral("U1")).filter(QStringLiteral("=F")), QStringList{"03=F"});

    // The engine refuses the row of kind 58: none of the rows changes.
    FDB.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_NO_58 'kind 58 is locked'"));
    FDB.DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER T_NO_58 FOR DRAWABLE_TYPES BEFORE UPDATE AS BEGIN "
                                          "IF (NEW.CD_CSG_OBJECT = '58') THEN EXCEPTION E_NO_58; END"));
    for (auto& row : rows)
        row.second = false;
    EXPECT_THROW(model->Update(rows), Exception);
    EXPECT_EQ(Rows(QStringLiteral("U1")).filter(QStringLiteral("=F")), QStringList{"03=F"});
    EXPECT_FALSE(FDB.DB().InTransaction());
}

} // namespace
