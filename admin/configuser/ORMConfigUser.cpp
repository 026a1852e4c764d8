#include "ORMConfigUser.h"

namespace {

TOrmColumn Text(const QString& name, int size, bool required = false) {
    return {name, ftWideString, size, required};
}

TOrmColumn Integer(const QString& name, bool required = false) {
    return {name, ftInteger, 0, required};
}

QList<TOrmColumn> ConfigUserColumns() {
    QList<TOrmColumn> columns{Integer(QStringLiteral("CD_CONFIG_USER"), true),
                              {QStringLiteral("DTT_MODIFY"), ftDateTime, 0, true},
                              Text(QStringLiteral("CD_USER"), 12, true),
                              Text(QStringLiteral("ID_LANGUAGE"), 10),
                              Text(QStringLiteral("SKIN_STYLE"), 50),
                              Text(QStringLiteral("SMTP_ADDRESS"), 100),
                              Text(QStringLiteral("SMTP_USERNAME"), 100),
                              Text(QStringLiteral("SMTP_PASSWORD"), 50),
                              Integer(QStringLiteral("SMTP_PORT")),
                              Text(QStringLiteral("SMTP_TLS_SSL"), 1),
                              Text(QStringLiteral("MAIL_FROM"), 100),
                              Text(QStringLiteral("MAIL_CC"), 100),
                              Text(QStringLiteral("SMTP_CHECKED"), 1, true)};
    for (const char* kind : {"BDG_SLS", "BDG_PRS", "ORD_SLS", "ORD_MNF", "ORD_PRS", "DLN_SLS", "DLN_PRS",
                             "INV_SLS", "INV_PRS", "STT_CMM"})
        columns << Text(QStringLiteral("CD_SERIES_") + QString::fromLatin1(kind), 3);
    for (const QString& kind : TConfigUserOrm::PrintKinds())
        columns << Text(kind + QStringLiteral("_SHOW_REPORTS"), 1)
                << Text(kind + QStringLiteral("_CD_REPORTGROUP"), 25)
                << Text(kind + QStringLiteral("_CD_REPORT"), 100)
                << Integer(kind + QStringLiteral("_NM_COPIES"));
    return columns;
}

} // namespace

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

const QList<TOrmColumn>& TConfigUserOrm::Columns() {
    static const QList<TOrmColumn> columns = ConfigUserColumns();
    return columns;
}

void TConfigUserOrm::Initialize() {
    DeclareColumns(Columns());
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
