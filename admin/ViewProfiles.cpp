#include "ViewProfiles.h"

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

template <class TWidget> TWidget* Named(const char* AName, QWidget* AParent) {
    auto* widget = new TWidget(AParent);
    widget->setObjectName(QString::fromLatin1(AName));
    return widget;
}

QToolButton* NewImage(const char* AName, QStyle::StandardPixmap APicture, QWidget* AParent) {
    auto* image = Named<QToolButton>(AName, AParent);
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

void TProfilesView::BuildSearchExtras() {
    GridMain->verticalHeader()->setDefaultSectionSize(42);
    BtnGoEdition = Named<QPushButton>("BtnGoEdition", SearchPage);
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
    BtnGoSearch = Named<QPushButton>("BtnGoSearch", parent);
    BtnGoSearch->setText(QStringLiteral("<"));
    BtnFirst = Named<QPushButton>("BtnFirst", parent);
    BtnFirst->setText(QStringLiteral("|<"));
    BtnPrior = Named<QPushButton>("BtnPrior", parent);
    BtnPrior->setText(QStringLiteral("<<"));
    BtnNext = Named<QPushButton>("BtnNext", parent);
    BtnNext->setText(QStringLiteral(">>"));
    BtnLast = Named<QPushButton>("BtnLast", parent);
    BtnLast->setText(QStringLiteral(">|"));
    ImageClone = NewImage("ImageClone", QStyle::SP_FileDialogNewFolder, parent);
    ImageHelpEdit = NewImage("ImageHelpEdit", QStyle::SP_MessageBoxQuestion, parent);
    for (QWidget* widget : QList<QWidget*>{BtnGoSearch, BtnFirst, BtnPrior, BtnNext, BtnLast, ImageClone})
        navigation->addWidget(widget);
    navigation->addStretch(1);
    navigation->addWidget(ImageHelpEdit);

    auto* fields = new QFormLayout;
    LabelCode = Named<QLabel>("LabelCode", parent);
    EditCD_PROFILE = Named<QLineEdit>("EditCD_PROFILE", parent);
    EditCD_PROFILE->setMaxLength(15);
    LabelDescription = Named<QLabel>("LabelDescription", parent);
    EditDS_PROFILE = Named<QLineEdit>("EditDS_PROFILE", parent);
    EditDS_PROFILE->setMaxLength(80);
    CheckBoxENABLED = Named<QCheckBox>("CheckBoxENABLED", parent);
    fields->addRow(LabelCode, EditCD_PROFILE);
    fields->addRow(LabelDescription, EditDS_PROFILE);
    fields->addRow(QString(), CheckBoxENABLED);

    auto* templates = new QHBoxLayout;
    BtnUserProfileOptions = Named<QPushButton>("BtnUserProfileOptions", parent);
    BtnAdminProfileOptions = Named<QPushButton>("BtnAdminProfileOptions", parent);
    BtnObserverProfileOptions = Named<QPushButton>("BtnObserverProfileOptions", parent);
    BtnCleanupProfileOptions = Named<QPushButton>("BtnCleanupProfileOptions", parent);
    BtnExpandAll = Named<QPushButton>("BtnExpandAll", parent);
    BtnExpandAll->setText(QStringLiteral("+"));
    BtnCollapseAll = Named<QPushButton>("BtnCollapseAll", parent);
    BtnCollapseAll->setText(QStringLiteral("-"));
    for (QWidget* widget : QList<QWidget*>{BtnAdminProfileOptions, BtnUserProfileOptions,
                                           BtnObserverProfileOptions, BtnCleanupProfileOptions})
        templates->addWidget(widget);
    templates->addStretch(1);
    templates->addWidget(BtnExpandAll);
    templates->addWidget(BtnCollapseAll);

    TreeViewOptions = Named<QTreeWidget>("TreeViewOptions", parent);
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
