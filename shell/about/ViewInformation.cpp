#include "ViewInformation.h"

#include "Corvelan.FormControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TInformationView::TInformationView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("InformationView"));
    resize(490, 382);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QVBoxLayout(Body());
    auto* top = new QHBoxLayout;
    auto* picture = NamedChild<QLabel>(Body(), QStringLiteral("ImageInformation"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    top->addWidget(picture);
    top->addStretch(1);
    ImageHelp = NewHelpIcon(Body());
    top->addWidget(ImageHelp, 0, Qt::AlignTop);
    layout->addLayout(top);

    auto* rows = new QGridLayout;
    const auto addRow = [&](QLabel*& ACaption, const char* ACaptionName, QLabel*& AValue,
                            const char* AValueName) {
        const int row = rows->rowCount();
        ACaption = NamedChild<QLabel>(Body(), QString::fromLatin1(ACaptionName));
        AValue = NamedChild<QLabel>(Body(), QString::fromLatin1(AValueName));
        AValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows->addWidget(ACaption, row, 0);
        rows->addWidget(AValue, row, 1);
    };
    addRow(LabelProduct, "LabelProduct", LabelCD_PRODUCT, "LabelCD_PRODUCT");
    addRow(LabelVersion, "LabelVersion", LabelCUR_VERSION, "LabelCUR_VERSION");
    addRow(LabelDatabase, "LabelDatabase", LabelDB_TYPE, "LabelDB_TYPE");
    addRow(LabelCurrentEnterprise, "LabelCurrentEnterprise", LabelCD_ENTERPRISE, "LabelCD_ENTERPRISE");
    addRow(LabelCurrentUser, "LabelCurrentUser", LabelUSER_LOGGED, "LabelUSER_LOGGED");
    addRow(LabelUserProfile, "LabelUserProfile", LabelCD_PROFILE, "LabelCD_PROFILE");
    rows->setColumnStretch(1, 1);
    layout->addLayout(rows);
    layout->addStretch(1);

    BtnAccept = new QPushButton(Body());
    BtnAccept->setObjectName(QStringLiteral("BtnAccept"));
    layout->addWidget(BtnAccept, 0, Qt::AlignHCenter);
}
