#include "Corvelan.Exceptions.h"
#include "DB_Corvelan.h"
#include "DB_IntlNames.h"
#include "DB_Script.h"
#include "DB_TableEmitter.h"
#include "QtPrinters.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class IntlNames : public ::testing::Test {
protected:
    void SetUp() override {
        TDBScript script(FDatabase.DB());
        for (const TTableDef& table : TDB_Corvelan::Tables())
            if (table.Name.startsWith(QStringLiteral("INTL_")))
                script.Add(TableScript(table, TDBType::dbtFirebird,
                                       [this](bool last) { return FDatabase.DB().Collate(last); }));
        script.Execute();
    }

    QStringList Rows(const QString& sql) {
        auto query = FDatabase.DB().GetQuery({sql});
        query->Open();
        QStringList rows;
        for (; !query->Eof(); query->Next()) {
            QStringList values;
            for (int i = 0; i < query->FieldCount(); ++i)
                values << query->Value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    TestDatabase FDatabase;
};

} // namespace

TEST_F(IntlNames, SecondRegistrationReplacesBothNames) {
    TDBController& db = FDatabase.DB();
    InsertIntlTableName(db, QStringLiteral("USERS"), QStringLiteral("User"), QStringLiteral("Usuario"));
    InsertIntlTableName(db, QStringLiteral("USERS"), QStringLiteral("Users"), QStringLiteral("Usuarios"));
    InsertIntlFieldName(db, QStringLiteral("USERS"), QStringLiteral("CD_USER"), QStringLiteral("Code"),
                        QStringLiteral("Código"));
    InsertIntlFieldName(db, QStringLiteral("USERS"), QStringLiteral("CD_USER"), QStringLiteral("User Code"),
                        QStringLiteral("Código Usuario"));
    // Names are stored as given, blanks and case included.
    InsertIntlFieldName(db, QStringLiteral("USERS"), QStringLiteral("ds_user "), QStringLiteral(" Name"),
                        QStringLiteral("Nombre "));

    EXPECT_EQ(Rows(QStringLiteral("SELECT TABLE_NAME, EN_GB, ES_ES FROM INTL_TABLES")),
              QStringList{QStringLiteral("USERS|Users|Usuarios")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT FIELD_NAME, EN_GB, ES_ES FROM INTL_FIELDS ORDER BY FIELD_NAME")),
              (QStringList{QStringLiteral("CD_USER|User Code|Código Usuario"),
                           QStringLiteral("ds_user | Name|Nombre ")}));
}

TEST_F(IntlNames, ColumnOfAnUnregisteredTableIsRefused) {
    EXPECT_THROW(InsertIntlFieldName(FDatabase.DB(), QStringLiteral("NOWHERE"), QStringLiteral("CD"),
                                     QStringLiteral("Code"), QStringLiteral("Código")),
                 Exception);
    EXPECT_TRUE(Rows(QStringLiteral("SELECT FIELD_NAME FROM INTL_FIELDS")).isEmpty());
}
