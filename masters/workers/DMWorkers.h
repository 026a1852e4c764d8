#pragma once

#include "Corvelan.AttachedFiles.h"
#include "DMSearchTexts.h"
#include "ModelMasterData.h"

#include <QStringList>

// The SQL texts of the workers model. The list names its columns with the aliases the
// search definition "WORKERS" uses: OPE for the worker, CAT and TCO for the category
// and contract type. The password and the photo stay out of the list, and so out of the
// grid, the search and the report; the password is read by code and written as the model
// gives it, the photo never touched.
namespace DMWorkers {

// The columns of WORKERS the list reads and the writes store, in the record's order.
QStringList StoredColumns();
QStringList QWorkers();
// What the stored search texts of the workers are kept from.
TSearchTextSource SearchTextSource();
// Insert and Update also write HIS_PASSWORD from ":prmHIS_PASSWORD".
TMasterDataSQL Statements();

inline const QStringList QPassword{QStringLiteral("SELECT HIS_PASSWORD FROM WORKERS"),
                                   QStringLiteral("WHERE CD_WORKER = :prmCD_WORKER")};
// Whether a row (any row without the code parameter) holds the password as given.
QStringList PasswordStored(bool AOwnRow);

inline const QStringList QCategories{QStringLiteral("SELECT CD_CATEGORY, DS_CATEGORY FROM CATEGORIES")};
inline const QStringList QContractTypes{
    QStringLiteral("SELECT CD_CONTRACT_TYPE, DS_CONTRACT_TYPE FROM CONTRACT_TYPES")};
inline const QStringList QFilesWorker{
    QStringLiteral("SELECT ID_FILE_WORKER, CD_WORKER, DS_FILE_WORKER, DTE_INSERT, BLOB_FILE"),
    QStringLiteral("FROM FILES_WORKER WHERE CD_WORKER = :prmCD_WORKER")};
inline const QStringList DeleteFilesOfWorker{
    QStringLiteral("DELETE FROM FILES_WORKER WHERE CD_WORKER = :prmCD_WORKER")};

inline const TAttachmentTable Files{QStringLiteral("FILES_WORKER"),   QStringLiteral("ID_FILE_WORKER"),
                                    QStringLiteral("DS_FILE_WORKER"), QStringLiteral("DTE_INSERT"),
                                    QStringLiteral("BLOB_FILE"),      100,
                                    QStringLiteral("CD_WORKER")};

} // namespace DMWorkers
