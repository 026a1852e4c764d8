#include "ViewProfiles.h"

#include "Corvelan.FormControls.h"
#include "ORMProfile.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QToolButton* NewImage(const char* AName, QStyle::StandardPixmap APicture, QWidget* AParent) {
    auto* image = NamedChild<QToolButton>(AParent, QString::fromLatin1(AName));
    image->setIcon(AParent->style()->standardIcon(APicture));
    image->setAutoRaise(true);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

} // namespace

TProfilesView::TProfilesView(QWidget* AOwner) : TFormModuleView(AOwner) {
    setObjectName(QStringLiteral("ProfilesView"));
    // Profiles have no reports.
    BtnReport->hide();
    BuildSearchExtras();
    BuildEditFields();
    resize(760, 560);
}

void TProfilesView::SetVisualTabOrder() {
    SetTabChain({ImageHelpSearch, BtnGoEdition, EditSearch, GridMain, BtnConfirm});
    SetTabChain({BtnGoSearch,
                 BtnFirst,
                 BtnPrior,
                 BtnNext,
                 BtnLast,
                 ImageClone,
                 ImageHelpEdit,
                 EditCD_PROFILE,
                 EditDS_PROFILE,
                 CheckBoxENABLED,
                 BtnAdminProfileOptions,
                 BtnUserProfileOptions,
                 BtnObserverProfileOptions,
                 BtnCleanupProfileOptions,
                 BtnExpandAll,
                 BtnCollapseAll,
                 TreeViewOptions,
                 BtnNew,
                 BtnModify,
                 BtnDelete,
                 BtnReport,
                 BtnAccept,
                 BtnCancel});
}

void TProfilesView::BuildSearchExtras() {
    GridMain->verticalHeader()->setDefaultSectionSize(42);
    BtnGoEdition = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnGoEdition"));
    BtnGoEdition->setText(QStringLiteral(">"));
    ImageHelpSearch = NewImage("ImageHelpSearch", QStyle::SP_MessageBoxQuestion, SearchPage);
    auto* row = new QHBoxLayout;
    row->addWidget(ImageHelpSearch);
    row->addStretch(1);
    row->addWidget(BtnGoEdition);
    static_cast<QVBoxLayout*>(SearchPage->layout())->insertLayout(0, row);
}

void TProfilesView::BuildEditFields() {
    QWidget* parent = EditFields;
    auto* navigation = new QHBoxLayout;
    BtnGoSearch = NamedChild<QPushButton>(parent, QStringLiteral("BtnGoSearch"));
    BtnGoSearch->setText(QStringLiteral("<"));
    BtnFirst = NamedChild<QPushButton>(parent, QStringLiteral("BtnFirst"));
    BtnFirst->setText(QStringLiteral("|<"));
    BtnPrior = NamedChild<QPushButton>(parent, QStringLiteral("BtnPrior"));
    BtnPrior->setText(QStringLiteral("<<"));
    BtnNext = NamedChild<QPushButton>(parent, QStringLiteral("BtnNext"));
    BtnNext->setText(QStringLiteral(">>"));
    BtnLast = NamedChild<QPushButton>(parent, QStringLiteral("BtnLast"));
    BtnLast->setText(QStringLiteral(">|"));
    ImageClone = NewImage("ImageClone", QStyle::SP_FileDialogNewFolder, parent);
    ImageHelpEdit = NewImage("ImageHelpEdit", QStyle::SP_MessageBoxQuestion, parent);
    for (QWidget* widget : QList<QWidget*>{BtnGoSearch, BtnFirst, BtnPrior, BtnNext, BtnLast, ImageClone})
        navigation->addWidget(widget);
    navigation->addStretch(1);
    navigation->addWidget(ImageHelpEdit);

    auto* fields = new QFormLayout;
    LabelCode = NamedChild<QLabel>(parent, QStringLiteral("LabelCode"));
    EditCD_PROFILE = NamedChild<QLineEdit>(parent, QStringLiteral("EditCD_PROFILE"));
    EditCD_PROFILE->setMaxLength(TProfileOrm::CD_PROFILE_Size);
    LabelDescription = NamedChild<QLabel>(parent, QStringLiteral("LabelDescription"));
    EditDS_PROFILE = NamedChild<QLineEdit>(parent, QStringLiteral("EditDS_PROFILE"));
    EditDS_PROFILE->setMaxLength(TProfileOrm::DS_PROFILE_Size);
    CheckBoxENABLED = NamedChild<QCheckBox>(parent, QStringLiteral("CheckBoxENABLED"));
    fields->addRow(LabelCode, EditCD_PROFILE);
    fields->addRow(LabelDescription, EditDS_PROFILE);
    fields->addRow(QString(), CheckBoxENABLED);

    auto* templates = new QHBoxLayout;
    BtnUserProfileOptions = NamedChild<QPushButton>(parent, QStringLiteral("BtnUserProfileOptions"));
    BtnAdminProfileOptions = NamedChild<QPushButton>(parent, QStringLiteral("BtnAdminProfileOptions"));
    BtnObserverProfileOptions = NamedChild<QPushButton>(parent, QStringLiteral("BtnObserverProfileOptions"));
    BtnCleanupProfileOptions = NamedChild<QPushButton>(parent, QStringLiteral("BtnCleanupProfileOptions"));
    BtnExpandAll = NamedChild<QPushButton>(parent, QStringLiteral("BtnExpandAll"));
    BtnExpandAll->setText(QStringLiteral("+"));
    BtnCollapseAll = NamedChild<QPushButton>(parent, QStringLiteral("BtnCollapseAll"));
    BtnCollapseAll->setText(QStringLiteral("-"));
    for (QWidget* widget : QList<QWidget*>{BtnAdminProfileOptions, BtnUserProfileOptions,
                                           BtnObserverProfileOptions, BtnCleanupProfileOptions})
        templates->addWidget(widget);
    templates->addStretch(1);
    templates->addWidget(BtnExpandAll);
    templates->addWidget(BtnCollapseAll);

    TreeViewOptions = NamedChild<QTreeWidget>(parent, QStringLiteral("TreeViewOptions"));
    TreeViewOptions->setColumnCount(3);
    TreeViewOptions->setUniformRowHeights(true);
    TreeViewOptions->setDragEnabled(false);
    TreeViewOptions->header()->setStretchLastSection(false);
    TreeViewOptions->header()->setSectionResizeMode(ColDescription, QHeaderView::Stretch);

    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(navigation);
    layout->addLayout(fields);
    layout->addLayout(templates);
    layout->addWidget(TreeViewOptions, 1);
}
