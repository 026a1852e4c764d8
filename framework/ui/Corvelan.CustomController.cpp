#include "Corvelan.CustomController.h"

#include "Corvelan.Clock.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.XPlatformTools.h"

#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace {

QString NotOverridden(const char* method) {
    return QStringLiteral("Don't call \"%1\" method of \"TCustomController\", directly nor with inherited "
                          "instruction.")
        .arg(QLatin1String(method));
}

// Every character the user can type goes into the search text ("O'Brien", "Saint-Éloi",
// "ÁLVAREZ"): it reaches the database only as a bound value, and only the search's own
// wildcards mean anything there. Keys that type nothing (arrows, Enter, Tab) do not.
bool IsSearchText(const QString& AText) {
    return !AText.isEmpty() &&
           std::all_of(AText.cbegin(), AText.cend(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

// Typing over a selection of the whole (trimmed) text replaces it.
bool WholeTextSelected(const QLineEdit* edit) {
    return edit->selectedText().length() == edit->text().trimmed().length();
}

// Cells of its columns open no editor.
class TReadOnlyColumnDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
        return nullptr;
    }
};

struct TRegisteredClass {
    TControllerFactory Factory;
    QString Option;
};

QHash<QString, TRegisteredClass>& Registry() {
    static QHash<QString, TRegisteredClass> registry;
    return registry;
}

} // namespace

bool TConfirmSearchEvent::Call(TCustomController& Sender, TCustomOrm* ReturnValue) const {
    if (!FMethod || !FCaller) return false;
    FMethod(Sender, ReturnValue);
    return true;
}

TCustomController::TCustomController(TSetup& ASetup)
    : FSetup(ASetup), FSearchTimer(TClock::Current().CreateTimer()) {
    FSearchTimer->SetInterval(SearchDelayMsec);
    FSearchTimer->SetOnTimeout([this] { DoOnSearchTimer(); });
}

TCustomController::~TCustomController() = default;

void TCustomController::BringToFront() {
    throw Exception(NotOverridden("BringToFront"));
}

void TCustomController::CloseView() {
    throw Exception(NotOverridden("CloseView"));
}

void TCustomController::Locate(const QString&, const QVariant&, TLocateOptions) {
    throw Exception(NotOverridden("Locate"));
}

void TCustomController::BroadcastMessage(int ASenderID, int AMessageID) {
    if (FCallerManager) FCallerManager->BroadcastMessage(ASenderID, AMessageID);
}

void TCustomController::DoOnSearchTimer() {
    FSearchTimer->Stop();
    if (FOnSearchTimer) FOnSearchTimer();
}

void TCustomController::ResetTimeForSearch() {
    FSearchTimer->Stop();
    FSearchTimer->SetInterval(SearchDelayMsec);
    FSearchTimer->Start();
}

bool TCustomController::SearchTimerActive() const {
    return FSearchTimer->IsActive();
}

bool TCustomController::ProcessTextSearchChanges(QLineEdit* EditSearch, int Key, const QString& KeyText) {
    if (Key == Qt::Key_Backspace) {
        if (WholeTextSelected(EditSearch))
            EditSearch->clear();
        else
            EditSearch->setText(EditSearch->text().chopped(1));
        ResetTimeForSearch();
        return true;
    }
    if (!IsSearchText(KeyText)) return false;
    if (WholeTextSelected(EditSearch)) EditSearch->clear();
    EditSearch->setText(EditSearch->text() + KeyText);
    ResetTimeForSearch();
    return true;
}

void TCustomController::SetHookMethod(const TConfirmSearchEvent& Value) {
    FHookMethod = Value;
    HookMethodChanged();
}

void TCustomController::SetReferenceA(const QString& Value) {
    if (Value == FReferenceA) return;
    FReferenceA = Value;
    FRefChanged = true;
}

void TCustomController::SetReferenceB(const QString& Value) {
    if (Value == FReferenceB) return;
    FReferenceB = Value;
    FRefChanged = true;
}

void TCustomController::SetColumnData(int NMColumn, QTableView* AGrid, const QString& AMemberName,
                                      const QString& AHeaderName, int Width, bool ReadOnly) {
    if (QAbstractItemModel* model = AGrid->model()) {
        model->setHeaderData(NMColumn, Qt::Horizontal, AHeaderName, Qt::DisplayRole);
        model->setHeaderData(NMColumn, Qt::Horizontal, AMemberName, ColumnMemberRole);
    }
    AGrid->setColumnWidth(NMColumn, Width);
    AGrid->setItemDelegateForColumn(NMColumn, ReadOnly ? new TReadOnlyColumnDelegate(AGrid) : nullptr);
}

void TCustomController::SetColumnData(int NMColumn, const QString& AMemberName, const QString& AHeaderName,
                                      int Width, bool ReadOnly) {
    if (!FLinkMainGrid) throw Exception(QStringLiteral("%1 has no main grid.").arg(FClassName));
    SetColumnData(NMColumn, FLinkMainGrid, AMemberName, AHeaderName, Width, ReadOnly);
}

void TCustomController::SetColumnMenu(int NMColumn, QTableView* AGrid, QMenu* APopupMenu,
                                      std::function<void()> Event) {
    AGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<QMenu> menu(APopupMenu);
    connect(AGrid, &QWidget::customContextMenuRequested, this, [AGrid, NMColumn, menu](const QPoint& pos) {
        if (menu && AGrid->indexAt(pos).column() == NMColumn)
            menu->popup(AGrid->viewport()->mapToGlobal(pos));
    });
    if (!Event) return;
    connect(AGrid, &QAbstractItemView::clicked, this, [this, NMColumn, Event](const QModelIndex& index) {
        if (index.column() == NMColumn) Guard(Event);
    });
}

void TCustomController::CallWebHelp(const QString& AURL) {
    TXPlatform::CallWebHelp(AURL);
}

void TCustomController::ShowWebPage(const QString& AURL) {
    TXPlatform::CallWebPage(AURL);
}

void TControllerClass::RegisterFactory(const QString& AName, TControllerFactory AFactory,
                                       const QString& AOption) {
    Registry().insert(AName, {std::move(AFactory), AOption});
}

bool TControllerClass::IsRegistered(const QString& AName) {
    return Registry().contains(AName);
}

TControllerClass TControllerClass::Named(const QString& AName) {
    const auto found = Registry().constFind(AName);
    if (found == Registry().constEnd())
        throw Exception(QStringLiteral("No screen is registered as \"%1\".").arg(AName));
    return TControllerClass(AName, found->Factory, found->Option);
}

QString FirstKeyValue(const QVariant& AKeyValues) {
    return (AKeyValues.typeId() == QMetaType::QVariantList ? AKeyValues.toList().value(0) : AKeyValues)
        .toString();
}
