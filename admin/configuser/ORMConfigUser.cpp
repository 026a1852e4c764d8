#include "ORMConfigUser.h"

#include "DB_SchemaTables.h"

TConfigUserOrm::TConfigUserOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const QStringList& TConfigUserOrm::PrintKinds() {
    static const QStringList kinds{QStringLiteral("BDG_PRS"), QStringLiteral("BDG_SLS"),
                                   QStringLiteral("ORD_PRS"), QStringLiteral("ORD_SLS"),
                                   QStringLiteral("ORD_MNF"), QStringLiteral("DLN_PRS"),
                                   QStringLiteral("DLN_SLS"), QStringLiteral("INV_PRS"),
                                   QStringLiteral("INV_SLS"), QStringLiteral("STT_CMM")};
    return kinds;
}

const TRecordColumns& TConfigUserOrm::Columns() {
    static const TRecordColumns columns =
        TTableRecord(EnterpriseTable(QStringLiteral("CONFIG_USER")))
            .Without({QStringLiteral("CD_CATALOGUE_ACTIVE")})
            .Move({QStringLiteral("ID_LANGUAGE")}, QStringLiteral("CD_USER"))
            .Columns();
    return columns;
}

void TConfigUserOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_CONFIG_USER = &Field(QStringLiteral("CD_CONFIG_USER"));
    FDTT_MODIFY = &Field(QStringLiteral("DTT_MODIFY"));
    FCD_USER = &Field(QStringLiteral("CD_USER"));
    FID_LANGUAGE = &Field(QStringLiteral("ID_LANGUAGE"));
    FSMTP_PASSWORD = &Field(QStringLiteral("SMTP_PASSWORD"));
    FSMTP_CHECKED = &Field(QStringLiteral("SMTP_CHECKED"));
}

std::unique_ptr<TConfigUserOrm> TConfigUserOrm::Clone() const {
    auto clone = std::make_unique<TConfigUserOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}
