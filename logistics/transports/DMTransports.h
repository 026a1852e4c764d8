#pragma once

#include "Corvelan.AttachedFiles.h"
#include "ModelMasterData.h"

#include <QStringList>

// The SQL texts of the carriers model. The list names its columns with the aliases the
// search definition "TRANSPORTS" uses: TRA for the carrier, CUR for its currency.
namespace DMTransports {

QStringList QTransports();
// The list, the row of a code and the writes of the stored columns (STATE is neither
// read nor written).
TMasterDataSQL Statements();

inline const QStringList QCurrencies{
    QStringLiteral("SELECT CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, DTE_UPDATE, FACTOR,"),
    QStringLiteral("SHORT_CURRENCY FROM CURRENCIES")};
inline const QStringList DeleteFilesOfTransport{
    QStringLiteral("DELETE FROM FILES_TRANSPORT WHERE CD_TRANSPORT = :prmCD_TRANSPORT")};

inline const TAttachmentTable Files{QStringLiteral("FILES_TRANSPORT"),   QStringLiteral("ID_FILE_TRANSPORT"),
                                    QStringLiteral("DS_FILE_TRANSPORT"), QStringLiteral("DTE_INSERT"),
                                    QStringLiteral("BLOB_FILE"),         100,
                                    QStringLiteral("CD_TRANSPORT")};

} // namespace DMTransports
