#include "ViewCounters.h"

#include "Corvelan.FormControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const RowNames[] = {"CUSTOMERS",       "SUPPLIERS", "WH_ENTRIES", "WH_OUTPUTS",
                                "STT_COMMISSIONS", "SHIPMENTS", "BATCHES"};

} // namespace

TCountersView::TCountersView(QWidget* AOwner) : TFormCustomView(AOwner) {
    setObjectName(QStringLiteral("CountersView"));
    resize(460, 340);
    SetPosition(TFormPosition::poScreenCenter);
    auto* layout = new QHBoxLayout(Body());
    auto* grid = new QGridLayout;
    HeadCounter = NamedChild<QLabel>(Body(), QStringLiteral("LabelHeadCounter"));
    HeadDigits = NamedChild<QLabel>(Body(), QStringLiteral("LabelHeadDigits"));
    grid->addWidget(HeadCounter, 0, 1);
    grid->addWidget(HeadDigits, 0, 2);
    for (int row = 0; row < RowCount; ++row) {
        const QString name = QString::fromLatin1(RowNames[row]);
        Labels[row] = NamedChild<QLabel>(Body(), QStringLiteral("Label") + name);
        Counters[row] = NamedChild<QLineEdit>(Body(), QStringLiteral("EditCOUNTER_") + name);
        Digits[row] = NamedChild<QLineEdit>(Body(), QStringLiteral("EditDIGITS_") + name);
        Counters[row]->setValidator(new QIntValidator(0, 2147483647, Counters[row]));
        Digits[row]->setValidator(new QIntValidator(0, 10, Digits[row]));
        Counters[row]->setAlignment(Qt::AlignRight);
        Digits[row]->setAlignment(Qt::AlignRight);
        Digits[row]->setMaximumWidth(60);
        Labels[row]->setBuddy(Counters[row]);
        grid->addWidget(Labels[row], row + 1, 0);
        grid->addWidget(Counters[row], row + 1, 1);
        grid->addWidget(Digits[row], row + 1, 2);
    }
    for (int row = 0; row < RowCount; ++row) {
        setTabOrder(row == 0 ? static_cast<QWidget*>(Counters[0]) : Digits[row - 1], Counters[row]);
        setTabOrder(Counters[row], Digits[row]);
    }
    grid->setRowStretch(RowCount + 1, 1);
    layout->addLayout(grid, 1);
    auto* buttons = new QVBoxLayout;
    ImageHelp = NewHelpIcon(Body());
    BtnModify = NamedChild<QPushButton>(Body(), QStringLiteral("BtnModify"));
    BtnAccept = NamedChild<QPushButton>(Body(), QStringLiteral("BtnAccept"));
    BtnCancel = NamedChild<QPushButton>(Body(), QStringLiteral("BtnCancel"));
    buttons->addWidget(ImageHelp, 0, Qt::AlignRight);
    buttons->addWidget(BtnModify);
    buttons->addWidget(BtnAccept);
    buttons->addWidget(BtnCancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}
