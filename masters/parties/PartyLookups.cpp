#include "PartyLookups.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.ORMClasses.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.Tools.h"
#include "ModelParty.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TMode PickerButtonMode(TMode AStatus, TMode AUsable, const QString& APickerClass) {
    return AStatus == AUsable && !TControllerClass::IsRegistered(APickerClass) ? TMode::fmDisabled : AStatus;
}

TPartyLookups::TPartyLookups(TCustomController& AController, TPartyModel& AModel, THost AHost)
    : TPartyLookups(
          AController,
          [&AModel](const TPartyLookupDef& ADef) -> TQuery& {
              AModel.RefreshLookup(ADef.Kind);
              return AModel.Lookup(ADef.Kind);
          },
          std::move(AHost)) {}

TPartyLookups::TPartyLookups(TCustomController& AController, TRowsOf ARows, THost AHost)
    : QObject(&AController), FController(AController), FRows(std::move(ARows)), FHost(std::move(AHost)) {}

TPartyLookups::~TPartyLookups() = default;

TPartyLookups::TLookup& TPartyLookups::Add(const TPartyLookupDef& ADef, QWidget* AParent,
                                           QFormLayout* ALayout, QLabel** ALabel) {
    auto lookup = std::make_unique<TLookup>();
    lookup->Def = ADef;
    auto* row = new QWidget(AParent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    lookup->Pair = new TComboPair(row, QStringLiteral("Pair") + ADef.Name);
    layout->addWidget(lookup->Pair, 1);
    if (!ADef.PercentField.isEmpty()) {
        // Inside the pair, so that cards dropped on it go to the pair.
        lookup->Percent =
            NamedChild<QComboBox>(lookup->Pair, QStringLiteral("Combo%1Percent").arg(ADef.Name));
        static_cast<QBoxLayout*>(lookup->Pair->layout())->addWidget(lookup->Percent, 1);
        lookup->Percent->installEventFilter(this);
    }
    lookup->Button = NamedChild<QPushButton>(
        row, ADef.ButtonName.isEmpty() ? QStringLiteral("BtnList") + ADef.Name : ADef.ButtonName);
    lookup->Button->setText(QStringLiteral("..."));
    layout->addWidget(lookup->Button);
    auto* label = NamedChild<QLabel>(AParent, QStringLiteral("Label") + ADef.Name);
    ALayout->addRow(label, row);
    lookup->Label = label;
    if (ALabel) *ALabel = label;
    FItems.push_back(std::move(lookup));
    Wire(*FItems.back());
    return *FItems.back();
}

void TPartyLookups::Wire(TLookup& ALookup) {
    const TLookup* lookup = &ALookup;
    connect(ALookup.Pair, &TComboPair::DeletePressed, this, [this, lookup] { Clear(*lookup); });
    ALookup.Pair->SetDropClass(ALookup.Def.RecordClass);
    connect(ALookup.Pair, &TComboPair::RecordDropped, this, [this, lookup](const QString& AKey) {
        TExceptionGuard::Run(FController.metaObject()->className(),
                             [this, lookup, AKey] { Take(*lookup, AKey, nullptr); });
    });
    connect(ALookup.Button, &QPushButton::clicked, this, [this, lookup] {
        TExceptionGuard::Run(FController.metaObject()->className(), [this, lookup] { OpenPicker(*lookup); });
    });
    for (QComboBox* list : {ALookup.Pair->Codes, ALookup.Pair->Descriptions})
        connect(list, &QComboBox::activated, this, [this, lookup] {
            FHost.SetColumn(lookup->Def.Column, lookup->Pair->Code());
            ShowPercent(*lookup);
        });
    if (ALookup.Percent)
        connect(ALookup.Percent, &QComboBox::activated, this, [this, lookup](int AIndex) {
            lookup->Pair->SetCode(lookup->Pair->Codes->itemText(AIndex));
            FHost.SetColumn(lookup->Def.Column, lookup->Pair->Code());
        });
}

TPartyLookups::TLookup* TPartyLookups::Find(const QString& AName) const {
    for (const auto& lookup : FItems)
        if (lookup->Def.Name == AName) return lookup.get();
    return nullptr;
}

void TPartyLookups::RegisterModes(TFormCustomView& AView, const TOptionStatusFunc& AStatus) const {
    const TMode buttonDefault =
        FHost.Buttons == TLookupButtons::WhileEditing ? TMode::fmEdit : TMode::fmFixed;
    for (const auto& lookup : FItems) {
        const bool governed = AStatus && !lookup->Def.Option.isEmpty();
        const auto status = [&](TMode ADefault) {
            return governed ? AStatus(lookup->Def.Option, ADefault) : ADefault;
        };
        const TMode lists = status(TMode::fmEdit);
        for (QWidget* list :
             {static_cast<QWidget*>(lookup->Pair->Codes), static_cast<QWidget*>(lookup->Pair->Descriptions)})
            AView.ModeListAdd(list, lists);
        if (lookup->Percent) AView.ModeListAdd(lookup->Percent, lists);
        AView.ModeListAdd(lookup->Button,
                          PickerButtonMode(status(buttonDefault), buttonDefault, lookup->Def.PickerClass));
        if (lookup->Label && status(TMode::fmView) == TMode::fmHidden) {
            // The whole row goes, so that it leaves no gap.
            lookup->Label->hide();
            lookup->Button->parentWidget()->hide();
        }
    }
}

// The percentage as the screens show it, in the enterprise's format of its column.
QString TPartyLookups::PercentText(const TQuery& AList, const QString& AField) const {
    const int index = AList.FieldIndex(AField);
    if (index < 0) return AList.AsString(AField);
    return TTools::DisplayText(AField, AList.Value(index), AList.FieldScale(index),
                               FController.Setup().DisplayFormats());
}

void TPartyLookups::RefreshRows(const TLookup& ALookup) {
    TQuery& list = FRows(ALookup.Def);
    TComboPair::TRows rows;
    QStringList percents;
    for (; !list.Eof(); list.Next()) {
        rows.append({list.AsString(ALookup.Def.CodeField), list.AsString(ALookup.Def.DescriptionField)});
        if (ALookup.Percent) percents << PercentText(list, ALookup.Def.PercentField);
    }
    ALookup.Pair->SetRows(rows);
    if (ALookup.Percent) {
        const QSignalBlocker blocker(ALookup.Percent);
        ALookup.Percent->clear();
        ALookup.Percent->addItems(percents);
        ShowPercent(ALookup);
    }
}

void TPartyLookups::RefreshAll() {
    for (const auto& lookup : FItems)
        RefreshRows(*lookup);
}

void TPartyLookups::RefreshKind(TPartyLookup AKind) {
    for (const auto& lookup : FItems)
        if (lookup->Def.Kind == AKind) RefreshRows(*lookup);
}

void TPartyLookups::ShowColumns() {
    for (const auto& lookup : FItems) {
        lookup->Pair->SetCode(FHost.Column(lookup->Def.Column));
        ShowPercent(*lookup);
    }
}

void TPartyLookups::ShowPercent(const TLookup& ALookup) {
    if (!ALookup.Percent) return;
    const QSignalBlocker blocker(ALookup.Percent);
    ALookup.Percent->setCurrentIndex(ALookup.Pair->Codes->currentIndex());
}

void TPartyLookups::OpenPicker(const TLookup& ALookup) {
    TControllersManager* manager = FController.CallerManager();
    if (!manager || !TControllerClass::IsRegistered(ALookup.Def.PickerClass)) return;
    const TControllerClass screen = TControllerClass::Named(ALookup.Def.PickerClass);
    if (FHost.Buttons == TLookupButtons::ScreenOutsideEditing && !FHost.Editing()) {
        manager->Instantiate(screen, FController.Setup(), TfwTools::IsShiftKeyPressed());
        return;
    }
    const TLookup* lookup = &ALookup;
    const TConfirmSearchEvent pick(&FController, [this, lookup](TCustomController&, TCustomOrm* ARecord) {
        if (ARecord) Take(*lookup, ARecord->Field(lookup->Def.CodeField).AsString(), ARecord);
    });
    const QString current = FHost.Column(ALookup.Def.Column);
    manager->Instantiate(screen, pick, ALookup.Def.KeyField, QVariant(QVariantList{current}),
                         TLocateOptions(), FController.Setup(), TfwTools::IsShiftKeyPressed());
}

void TPartyLookups::Take(const TLookup& ALookup, const QString& ACode, const TCustomOrm* APicked) {
    if (!FHost.Editing()) return;
    if (const QString refusal = FHost.Refusal ? FHost.Refusal(ALookup.Def, ACode, APicked) : QString();
        !refusal.isEmpty()) {
        FHost.Status(refusal);
        return;
    }
    RefreshRows(ALookup);
    ALookup.Pair->SetCode(ACode);
    ShowPercent(ALookup);
    FHost.SetColumn(ALookup.Def.Column, ACode);
    if (FHost.Taken) FHost.Taken(ALookup.Def, APicked);
}

void TPartyLookups::Clear(const TLookup& ALookup) {
    if (!FHost.Editing()) return;
    ALookup.Pair->SetCode(QString());
    ShowPercent(ALookup);
    FHost.SetColumn(ALookup.Def.Column, QString());
}

bool TPartyLookups::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete)
        for (const auto& lookup : FItems)
            if (lookup->Percent == AWatched) Clear(*lookup);
    return false;
}
