#include "CompositionsDatabase.h"

namespace CompositionsDatabase {

void AddItem(TestDatabase& ADB, const QString& ACode, const QString& ADescription) {
    ADB.Exec(QStringLiteral(
                 "INSERT INTO ITEMS (CD_ITEM, ACTIVE, DS_ITEM, CD_TAX) VALUES (:prmC, 'Y', :prmD, '1')"),
             {{QStringLiteral("prmC"), ACode}, {QStringLiteral("prmD"), ADescription}});
}

void AddRow(TestDatabase& ADB, const QString& AParent, int ANumber, const QString& AComponent,
            const QString& AQuantity, const QString& AX, const QString& AY, const QString& AZ) {
    ADB.Exec(QStringLiteral("INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, "
                            "FORMULA_QTY_QUANTITY, FORMULA_DIM_X, FORMULA_DIM_Y, FORMULA_DIM_Z) "
                            "VALUES (:prmP, :prmN, :prmC, :prmQ, :prmX, :prmY, :prmZ)"),
             {{QStringLiteral("prmP"), AParent},
              {QStringLiteral("prmN"), ANumber},
              {QStringLiteral("prmC"), AComponent},
              {QStringLiteral("prmQ"), AQuantity},
              {QStringLiteral("prmX"), AX},
              {QStringLiteral("prmY"), AY},
              {QStringLiteral("prmZ"), AZ}});
}

void Fill(TestDatabase& ADB) {
    AddItem(ADB, QStringLiteral("TAB01"), QStringLiteral("Tablero 19"));
    AddItem(ADB, QStringLiteral("TAB02"), QStringLiteral("Tablero 30"));
    AddItem(ADB, QStringLiteral("ARM01"), QStringLiteral("Armario"));
    AddRow(ADB, "TAB01", 1, "CANTO", "2", "FRENTE", "FONDO", "ALTO");
    AddRow(ADB, "TAB01", 2, "TORNILLO", "10", "0", "0", "0");
    AddRow(ADB, "TAB02", 1, "CANTO", "1", "FRENTE-10", "FONDO", "ALTO");
    AddRow(ADB, "ARM01", 1, "TAB01", "2", "ANCHO", "FONDO-2", "ALTO+5");
    // A row left behind by an item that is gone.
    ADB.Exec(QStringLiteral("ALTER TABLE CONFIGURATIONS DROP CONSTRAINT FK_PRD_CONFIG_PARENT"));
    AddRow(ADB, "ZZZ99", 1, "CANTO", "3", "X", "Y", "Z");
}

} // namespace CompositionsDatabase
