#include "ViewBanksEnterprise.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

TBanksEnterpriseView::TBanksEnterpriseView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("BanksEnterpriseView"));
    LabelCode =
        AddEditor(QStringLiteral("LabelCode"), EditCD_BANK = new QLineEdit, QStringLiteral("EditCD_BANK"));
    EditCD_BANK->setMaximumWidth(160);
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_BANK = new QLineEdit,
                                 QStringLiteral("EditDS_BANK"));
    LabelSwift =
        AddEditor(QStringLiteral("LabelSwift"), EditSWIFT = new QLineEdit, QStringLiteral("EditSWIFT"));
    EditSWIFT->setMaximumWidth(160);
    LabelIBAN = AddEditor(QStringLiteral("LabelIBAN"), EditIBAN = new QLineEdit, QStringLiteral("EditIBAN"));
    LabelNotes = AddEditor(QStringLiteral("LabelNotes"), MemoREMARKS = new QPlainTextEdit,
                           QStringLiteral("MemoREMARKS"));
    resize(560, 520);
}
