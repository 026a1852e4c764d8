#pragma once

// What the tests of a document screen's states, conversions and printing share: the items
// of its pop-up menus, a converter that records what it was asked, the user's print
// settings of a kind and the documents the target-document window lists.
#include "ControllerShowTargetDocument.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "DocumentConversions.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QStringList>

#include <memory>

inline QStringList MenuItemNames(const QMenu* AMenu) {
    QStringList names;
    for (const QAction* item : AMenu->actions())
        names << item->objectName();
    return names;
}

inline QAction* MenuItem(const QMenu* AMenu, const char* AName) {
    for (QAction* item : AMenu->actions())
        if (item->objectName() == QLatin1String(AName)) return item;
    return nullptr;
}

// Tells what it would have made (a document of ATarget), and keeps whom it was asked for.
class TRecordingConverter : public TDocumentConverter {
public:
    explicit TRecordingConverter(TAppModule ATarget = TAppModule::amOrdersSls) : FTarget(ATarget) {}

    TIdDocument Convert(TDBController&, const QString& AIdSource) override {
        Called << AIdSource;
        TIdDocument made;
        made.ID_DOC_ORIGIN = AIdSource;
        made.MODULE_TARGET = FTarget;
        made.ID_DOC_TARGET = QStringLiteral("T-%1").arg(Called.size());
        return made;
    }
    QStringList Called;

private:
    TAppModule FTarget;
};

// The user's print settings of one kind ("BDG_SLS"): whether the list opens, the report
// printed at once and its copies.
struct TUserPrintSetting {
    QString Kind;
    QString Show;
    QString Report;
    int Copies = 1;
};

// The user's print settings of those kinds, as the running configuration holds them.
inline void UseUserPrintSettings(TSetup& ASetup, const QList<TUserPrintSetting>& ASettings) {
    AppConfig = std::make_unique<TConfiguration>(ASetup);
    auto config = std::make_unique<TConfigUserOrm>(ASetup.DisplayFormats());
    config->New();
    for (const TUserPrintSetting& setting : ASettings) {
        config->Field(setting.Kind + QStringLiteral("_SHOW_REPORTS")).SetAsString(setting.Show);
        config->Field(setting.Kind + QStringLiteral("_CD_REPORT")).SetAsString(setting.Report);
        config->Field(setting.Kind + QStringLiteral("_NM_COPIES")).SetAsInteger(setting.Copies);
    }
    AppConfig->AssignExternalConfigUser(std::move(config));
}

// The user's print settings of a kind ("BDG_SLS"), as the running configuration holds them.
inline void UseUserPrintSettings(TSetup& ASetup, const QString& AKind, const QString& AShow,
                                 const QString& AReport, int ACopies) {
    UseUserPrintSettings(ASetup, {{AKind, AShow, AReport, ACopies}});
}

// The documents listed in the one target-document window; minus the number of such
// windows when there is not exactly one.
inline int TargetWindowDocuments(const TControllersManager& AManager) {
    int windows = 0, documents = 0;
    for (int i = 0; i < AManager.Count(); ++i)
        if (auto* window = dynamic_cast<TShowTargetDocumentController*>(&AManager.Controllers(i))) {
            ++windows;
            documents = window->DocumentCount();
        }
    return windows == 1 ? documents : -windows;
}
