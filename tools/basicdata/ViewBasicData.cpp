#include "ViewBasicData.h"

#include "Corvelan.FormControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The designed width of a list; the button under it grows with its text.
constexpr int ListWidth = 153;
} // namespace

TBasicDataView::TBasicDataView(const QString& AWord, QWidget* AOwner) : TFormCustomView(AOwner) {
    SetPosition(TFormPosition::poScreenCenter);
    FBodyLayout = new QVBoxLayout(Body());
    FBodyLayout->setContentsMargins(0, 0, 0, 0);
    Panel1 = NamedChild<QWidget>(Body(), QStringLiteral("Panel1"));
    FBodyLayout->addWidget(Panel1, 1);
    FPanelLayout = new QVBoxLayout(Panel1);

    auto* top = new QHBoxLayout;
    Image3 = NamedChild<QLabel>(Panel1, QStringLiteral("Image3"));
    Image3->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    top->addWidget(Image3, 0, Qt::AlignTop);
    auto* folder = new QVBoxLayout;
    LabelPath = NamedChild<QLabel>(Panel1, QStringLiteral("Label%1Path").arg(AWord));
    folder->addWidget(LabelPath);
    auto* edit = new QHBoxLayout;
    EditPATH_NAME = NamedChild<QLineEdit>(Panel1, QStringLiteral("EditPATH_NAME"));
    EditPATH_NAME->setMinimumWidth(481);
    LabelPath->setBuddy(EditPATH_NAME);
    edit->addWidget(EditPATH_NAME, 1);
    BtnPath = NamedChild<QPushButton>(Panel1, QStringLiteral("Btn%1Path").arg(AWord));
    edit->addWidget(BtnPath);
    folder->addLayout(edit);
    top->addLayout(folder, 1);
    ImageHelp = NewHelpIcon(Panel1);
    ImageHelp->setIconSize(QSize(24, 24));
    top->addWidget(ImageHelp, 0, Qt::AlignTop | Qt::AlignRight);
    FPanelLayout->addLayout(top);

    auto* lists = new QHBoxLayout;
    const auto column = [&](const char* AName, const char* ABoxName, QCheckBox*& ABox, QListWidget*& AList,
                            QPushButton*& AButton) {
        ABox = NamedChild<QCheckBox>(Panel1, QLatin1String(ABoxName));
        AList = NamedChild<QListWidget>(Panel1, QStringLiteral("ListBox") + QLatin1String(AName));
        AList->setMinimumSize(ListWidth, 200);
        AButton = NamedChild<QPushButton>(Panel1, QStringLiteral("Btn") + AWord + QLatin1String(AName));
        auto* layout = new QVBoxLayout;
        layout->addWidget(ABox);
        layout->addWidget(AList, 1);
        layout->addWidget(AButton);
        lists->addLayout(layout);
    };
    column("AuxTables", "CheckBoxAuxTables", CheckBoxAuxTables, ListBoxAuxTables, BtnAuxTables);
    column("Tables", "CheckBoxTables", CheckBoxTables, ListBoxTables, BtnTables);
    column("ItemsTables", "CheckBoxItems", CheckBoxItems, ListBoxItemsTables, BtnItemsTables);
    column("Documents", "CheckBoxDocuments", CheckBoxDocuments, ListBoxDocuments, BtnDocuments);
    FSideColumn = new QVBoxLayout;
    FSideColumn->addStretch(1);
    BtnClose = NamedChild<QPushButton>(Panel1, QStringLiteral("BtnClose"));
    FSideColumn->addWidget(BtnClose, 0, Qt::AlignRight);
    lists->addLayout(FSideColumn);
    FPanelLayout->addLayout(lists, 1);
}

void TBasicDataView::SetRunning(bool AValue, const QString& ARefusal) {
    FRunning = AValue;
    FRefusal = ARefusal;
    Panel1->setEnabled(!AValue);
}

bool TBasicDataView::FormCloseQuery() {
    if (!FRunning) return TFormCustomView::FormCloseQuery();
    ShowMessage(FRefusal);
    return false;
}

void TBasicDataView::FillList(QListWidget& AList, const QStringList& ANames) {
    for (const QString& name : ANames) {
        auto* entry = new QListWidgetItem(name, &AList);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
}

void TBasicDataView::TickAll(QListWidget& AList, bool AChecked) {
    for (int i = 0; i < AList.count(); ++i)
        AList.item(i)->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
}

QStringList TBasicDataView::Ticked(const QListWidget& AList) {
    QStringList names;
    for (int i = 0; i < AList.count(); ++i)
        if (AList.item(i)->checkState() == Qt::Checked) names << AList.item(i)->text();
    return names;
}
