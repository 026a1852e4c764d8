#include "IntlFirstRun.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlFirstRun>;

// clang-format off
const TText Texts[] = {
    {&TIntlFirstRun::PhaseAuxiliary, "auxiliary data (currencies, payment forms, price schemas and the other catalogues)", "datos auxiliares (monedas, formas de pago, esquemas de precios y los demás catálogos)"},
    {&TIntlFirstRun::PhaseSheets, "sample master data (customers, suppliers, agents, workers, carriers, warehouses)", "datos de ejemplo (clientes, proveedores, agentes, operarios, transportistas, almacenes)"},
    {&TIntlFirstRun::PhaseCatalogue, "basic catalogue (items, families, configurations)", "catálogo básico (artículos, familias, configuraciones)"},
    {&TIntlFirstRun::PhaseDocuments, "sample documents", "documentos de ejemplo"},
    {&TIntlFirstRun::TextFirstDataFailed, "The first data of the enterprise %1 is not complete: the step \"%2\" (%3) failed.\n%4\nCorvelan goes on with this step the next time it starts.", "Los primeros datos de la empresa %1 no están completos: falló el paso «%2» (%3).\n%4\nCorvelan seguirá con este paso la próxima vez que se inicie."},
    {&TIntlFirstRun::TextFileNotCreated, "The first run stopped: the database file \"%1\" could not be created.\n%2", "El primer arranque se detuvo: no se pudo crear el archivo de base de datos «%1».\n%2"},
    {&TIntlFirstRun::TextBuildStopped, "The first run stopped: the database program could not build the database \"%1\".\n%2\nIts log: \"%3\"\nThe next start of Corvelan tries again.", "El primer arranque se detuvo: el programa de base de datos no pudo construir la base de datos «%1».\n%2\nSu registro: «%3»\nEl próximo arranque de Corvelan lo intentará de nuevo."},
    {&TIntlFirstRun::TextBuildRemoved, "The database program could not build the database \"%1\": it is removed and nothing is registered.\n%2\nIts log: \"%3\"", "El programa de base de datos no pudo construir la base de datos «%1»: se ha eliminado y no se ha registrado nada.\n%2\nSu registro: «%3»"},
    {&TIntlFirstRun::TextSystemExists, "\"Creating CORVELAN\": Corvelan main database file already exists. Not created.", "«Creando CORVELAN»: el archivo de la base de datos principal de Corvelan ya existe. No se ha creado."},
    {&TIntlFirstRun::TextEnterpriseExists, "\"Creating CORVELAN\": %1 database file already exists. Not created.", "«Creando CORVELAN»: el archivo de la base de datos %1 ya existe. No se ha creado."},
    {&TIntlFirstRun::TextAskRebuild, "\"Creating CORVELAN\": the database file \"%1\" exists, but its build did not complete and it cannot be used.\nDo you want to build it again? The file is replaced.", "«Creando CORVELAN»: el archivo de base de datos «%1» existe, pero su construcción no terminó y no se puede usar.\n¿Desea construirlo de nuevo? El archivo se sustituye."},
    {&TIntlFirstRun::TextIncompleteKept, "The first run stopped: the database file \"%1\" was not built completely and cannot be used. Remove it, or start Corvelan again and let the first run build it anew.", "El primer arranque se detuvo: el archivo de base de datos «%1» no se construyó por completo y no se puede usar. Elimínelo, o inicie Corvelan de nuevo y deje que el primer arranque lo construya otra vez."},
    {&TIntlFirstRun::TextIncompleteNotRemoved, "The first run stopped: the incomplete database file \"%1\" could not be removed.", "El primer arranque se detuvo: no se pudo eliminar el archivo de base de datos incompleto «%1»."},
    {&TIntlFirstRun::TextNotRegistered, "The first run stopped: the enterprise %1 could not be registered in the system database.\n%2\nThe next start of Corvelan tries again.", "El primer arranque se detuvo: no se pudo registrar la empresa %1 en la base de datos del sistema.\n%2\nEl próximo arranque de Corvelan lo intentará de nuevo."},
};
// clang-format on

} // namespace

TIntlFirstRun::TIntlFirstRun(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}

QString TIntlFirstRun::Phase(int APhase) const {
    switch (APhase) {
    case 1:
        return PhaseAuxiliary;
    case 2:
        return PhaseSheets;
    case 3:
        return PhaseCatalogue;
    default:
        return PhaseDocuments;
    }
}
