#include "ViewListProfiles.h"

#include "Corvelan.FormControls.h"
#include "ViewStyledRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TListProfilesView::TListProfilesView(const QString& AName, const QString& AIncludeName, QWidget* AOwner)
    : TFormCustomView(AOwner) {
    setObjectName(AName);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    SetPosition(TFormPosition::poScreenCenter);
    // One page, so that Enter counts as the search page's confirm key.
    auto* pages = NamedChild<QStackedWidget>(Body(), QStringLiteral("Pages"));
    auto* page = NamedChild<QWidget>(pages, QStringLiteral("ListPage"));
    pages->addWidget(page);

    auto* picture = NamedChild<QLabel>(page, QStringLiteral("ImagePicture"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32));
    ImageHelp = NamedChild<QToolButton>(page, QStringLiteral("ImageHelp"));
    ImageHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    ImageHelp->setAutoRaise(true);
    auto* header = new QHBoxLayout;
    header->addWidget(picture);
    header->addStretch(1);
    header->addWidget(ImageHelp);

    TreeView = NamedChild<QTreeWidget>(page, QStringLiteral("TreeView"));
    TreeView->setColumnCount(1);
    TreeView->setHeaderHidden(true);
    TreeView->setRootIsDecorated(false);
    TreeView->setUniformRowHeights(true);
    TStyledRow::PrepareList(*TreeView);

    BtnInclude = NamedChild<QPushButton>(page, AIncludeName);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BtnInclude);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(header);
    layout->addWidget(TreeView, 1);
    layout->addLayout(bottom);
    auto* root = new QVBoxLayout(Body());
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(pages);
    SetPages(pages, page, nullptr);
    BindKey(TFormKey::fkConfirm, BtnInclude);
    resize(422, 386);
}

TListEnterpriseProfilesView::TListEnterpriseProfilesView(QWidget* AOwner)
    : TListProfilesView(QStringLiteral("ListEnterpriseProfilesView"), QStringLiteral("BtnInclude"), AOwner) {}

TListUserProfilesView::TListUserProfilesView(QWidget* AOwner)
    : TListProfilesView(QStringLiteral("ListUserProfilesView"), QStringLiteral("BtnIncluir"), AOwner) {}
