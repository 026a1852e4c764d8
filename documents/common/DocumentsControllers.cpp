#include "DocumentsControllers.h"

#include "ControllerCounters.h"
#include "ControllerDocStates.h"
#include "ControllerLargeProcessMonitor.h"
#include "ControllerSeriesEditor.h"
#include "ControllerShowTargetDocument.h"
#include "ControllerWorkflowBdgSls.h"
#include "ControllerWorkflowEvtCol.h"
#include "ControllerWorkflowOrdMnf.h"
#include "ControllerWorkflowSttCmm.h"
#include "Corvelan.ProfileOptions.h"
#include "SeriesJournalType.h"

void RegisterDocumentsControllers() {
    InstallJournalTypeLookup();
    TControllerClass::Register<TLargeProcessMonitorController>(
        QStringLiteral("TLargeProcessMonitorController"));
    TControllerClass::Register<TShowTargetDocumentController>(
        QStringLiteral("TShowTargetDocumentController"));
    // The editors open from their menu items and need those items' options.
    TControllerClass::Register<TWorkflowEvtColController>(
        QStringLiteral("TWorkflowEvtColController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowEvtCol")));
    TControllerClass::Register<TWorkflowBdgSlsController>(
        QStringLiteral("TWorkflowBdgSlsController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowBdgSls")));
    TControllerClass::Register<TWorkflowOrdSlsController>(
        QStringLiteral("TWorkflowOrdSlsController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowOrdSls")));
    TControllerClass::Register<TWorkflowDlnSlsController>(
        QStringLiteral("TWorkflowDlnSlsController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowDlnSls")));
    TControllerClass::Register<TWorkflowOrdMnfController>(
        QStringLiteral("TWorkflowOrdMnfController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowOrdMnf")));
    TControllerClass::Register<TWorkflowInvSlsController>(
        QStringLiteral("TWorkflowInvSlsController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowInvSls")));
    TControllerClass::Register<TWorkflowSttCmmController>(
        QStringLiteral("TWorkflowSttCmmController"),
        MenuOptionName(QStringLiteral("MenuItemWorkflowSttCmm")));
    TControllerClass::Register<TSeriesEvtColController>(QStringLiteral("TSeriesEvtColController"));
    TControllerClass::Register<TSeriesSttCmmController>(QStringLiteral("TSeriesSttCmmController"));
    TControllerClass::Register<TDocStatesController>(QStringLiteral("TDocStatesController"));
    TControllerClass::Register<TCountersController>(QStringLiteral("TCountersController"),
                                                    MenuOptionName(QStringLiteral("MenuItemCounters")));
    TControllerClass::Register<TSeriesBdgSlsController>(QStringLiteral("TSeriesBdgSlsController"));
    TControllerClass::Register<TSeriesInvSlsController>(QStringLiteral("TSeriesInvSlsController"));
    TControllerClass::Register<TSeriesOrdMnfController>(QStringLiteral("TSeriesOrdMnfController"));
    TControllerClass::Register<TSeriesOrdSlsController>(QStringLiteral("TSeriesOrdSlsController"));
    TControllerClass::Register<TSeriesDlnSlsController>(QStringLiteral("TSeriesDlnSlsController"));
}
