#pragma once

#include "Corvelan.CustomConverters.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// The saved state of a screen: bounds, search text and order, export folder, document
// and item filters, drawing switches, OpenSCAD window and splitter positions. Which
// fields a screen uses is its controller's choice; a new layout holds 0, false and "".
// Every field is serialised under its own name, in declaration order.
class TCustomViewLayout {
    Q_GADGET
    Q_CLASSINFO("Unit", "Corvelan.ModuleMng")
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(int Top MEMBER Top)
    Q_PROPERTY(int Left MEMBER Left)
    Q_PROPERTY(QString Search MEMBER Search)
    Q_PROPERTY(QString OrderBy MEMBER OrderBy)
    Q_PROPERTY(QString ExportFolder MEMBER ExportFolder)
    Q_PROPERTY(quint32 AlphaColor MEMBER AlphaColor)
    Q_PROPERTY(int Opacity MEMBER Opacity)
    Q_PROPERTY(bool SwitchLinkConfigsState MEMBER SwitchLinkConfigsState)
    Q_PROPERTY(int TimeOut MEMBER TimeOut)
    Q_PROPERTY(bool AutoDraw MEMBER AutoDraw)
    Q_PROPERTY(bool ShowMelamineSide MEMBER ShowMelamineSide)
    Q_PROPERTY(bool ShowBigMeasures MEMBER ShowBigMeasures)
    Q_PROPERTY(bool ShowGrainDirection MEMBER ShowGrainDirection)
    Q_PROPERTY(bool ShowIdPart MEMBER ShowIdPart)
    Q_PROPERTY(bool ShowPartMeasures MEMBER ShowPartMeasures)
    Q_PROPERTY(bool ShowMeasurements MEMBER ShowMeasurements)
    Q_PROPERTY(bool ShowDescription MEMBER ShowDescription)
    Q_PROPERTY(bool SolidOperations MEMBER SolidOperations)
    Q_PROPERTY(bool ShowAuxiliaryParts MEMBER ShowAuxiliaryParts)
    Q_PROPERTY(int OpenSCADEmbedWidth MEMBER OpenSCADEmbedWidth)
    Q_PROPERTY(QString OpenSCADPosition MEMBER OpenSCADPosition)
    Q_PROPERTY(QString OpenSCADSize MEMBER OpenSCADSize)
    Q_PROPERTY(QString OpenSCADColorsScheme MEMBER OpenSCADColorsScheme)
    Q_PROPERTY(bool DontAskDrawFromLine MEMBER DontAskDrawFromLine)
    Q_PROPERTY(bool DontAskDrawFromComponent MEMBER DontAskDrawFromComponent)
    Q_PROPERTY(bool DontAskDeployFromAcceptLine MEMBER DontAskDeployFromAcceptLine)
    Q_PROPERTY(bool CloneConfiguration MEMBER CloneConfiguration)
    Q_PROPERTY(bool ClonePrices MEMBER ClonePrices)
    Q_PROPERTY(bool CloneProperties MEMBER CloneProperties)
    Q_PROPERTY(bool CloneImages MEMBER CloneImages)
    Q_PROPERTY(bool CloneDocuments MEMBER CloneDocuments)
    Q_PROPERTY(QString FilterCD_SERIES MEMBER FilterCD_SERIES)
    Q_PROPERTY(QDateTime FilterDTE_SINCE MEMBER FilterDTE_SINCE)
    Q_PROPERTY(int FilterNM_DOC_SINCE MEMBER FilterNM_DOC_SINCE)
    Q_PROPERTY(QString FilterCD_DOC_STATE MEMBER FilterCD_DOC_STATE)
    Q_PROPERTY(QString FilterHIS_DOCUMENT MEMBER FilterHIS_DOCUMENT)
    Q_PROPERTY(int FilterID_REMITTANCE MEMBER FilterID_REMITTANCE)
    Q_PROPERTY(QDateTime FilterDTE_HIS_DATE MEMBER FilterDTE_HIS_DATE)
    Q_PROPERTY(QDateTime FilterDTE_DUE_SINCE MEMBER FilterDTE_DUE_SINCE)
    Q_PROPERTY(QString FilterCD_CUSTOMER MEMBER FilterCD_CUSTOMER)
    Q_PROPERTY(QString FilterCD_SUPPLIER MEMBER FilterCD_SUPPLIER)
    Q_PROPERTY(QString FilterCD_AGENT MEMBER FilterCD_AGENT)
    Q_PROPERTY(QString FilterCD_ACTIVITY MEMBER FilterCD_ACTIVITY)
    Q_PROPERTY(QString FilterCD_ZONE MEMBER FilterCD_ZONE)
    Q_PROPERTY(QString FilterCD_ROUTE MEMBER FilterCD_ROUTE)
    Q_PROPERTY(QString FilterCD_TRANSPORT MEMBER FilterCD_TRANSPORT)
    Q_PROPERTY(QString FilterCD_CURRENCY MEMBER FilterCD_CURRENCY)
    Q_PROPERTY(QString FilterCD_CUSTOMER_TYPE MEMBER FilterCD_CUSTOMER_TYPE)
    Q_PROPERTY(QString FilterCD_SUPPLIER_TYPE MEMBER FilterCD_SUPPLIER_TYPE)
    Q_PROPERTY(QString FilterCD_EVENT_TYPE MEMBER FilterCD_EVENT_TYPE)
    Q_PROPERTY(QString FilterCD_PAYMENT_FORM MEMBER FilterCD_PAYMENT_FORM)
    Q_PROPERTY(QString FilterCD_HIS_BANK MEMBER FilterCD_HIS_BANK)
    Q_PROPERTY(QString FilterCD_BANK MEMBER FilterCD_BANK)
    Q_PROPERTY(float FilterPanelHeight MEMBER FilterPanelHeight)
    Q_PROPERTY(QString FilterActiveTab MEMBER FilterActiveTab)
    Q_PROPERTY(float FilterWithComponents MEMBER FilterWithComponents)
    Q_PROPERTY(QString FilterListCD_SCHEMA MEMBER FilterListCD_SCHEMA)
    Q_PROPERTY(QString FilterListFAMILIES MEMBER FilterListFAMILIES)
    Q_PROPERTY(QString FilterListTYPE_ITEMS MEMBER FilterListTYPE_ITEMS)
    Q_PROPERTY(QString FilterCD_FAMILY MEMBER FilterCD_FAMILY)
    Q_PROPERTY(QString FilterCD_ITEM_TYPE MEMBER FilterCD_ITEM_TYPE)
    Q_PROPERTY(QString FilterCD_CATALOGUE MEMBER FilterCD_CATALOGUE)
    Q_PROPERTY(QString FilterCD_PACKAGE_TYPE MEMBER FilterCD_PACKAGE_TYPE)
    Q_PROPERTY(QString FilterCD_TAX MEMBER FilterCD_TAX)
    Q_PROPERTY(QString FilterCD_COLOR MEMBER FilterCD_COLOR)
    Q_PROPERTY(QString FilterCD_WARNING MEMBER FilterCD_WARNING)
    Q_PROPERTY(float SplitterAdapt_1 MEMBER SplitterAdapt_1)
    Q_PROPERTY(float SplitterAdapt_2 MEMBER SplitterAdapt_2)
    Q_PROPERTY(float SplitterAdapt_3 MEMBER SplitterAdapt_3)
    Q_PROPERTY(float SplitterAdapt_4 MEMBER SplitterAdapt_4)
    Q_PROPERTY(float SplitterAdapt_5 MEMBER SplitterAdapt_5)

public:
    // The date-time fields, written as "yyyy-mm-dd hh:nn:ss".
    static const QStringList& DateTimeFields();

    int Width = 0;
    int Height = 0;
    int Top = 0;
    int Left = 0;
    QString Search;
    QString OrderBy;
    QString ExportFolder;
    quint32 AlphaColor = 0;
    int Opacity = 0;
    bool SwitchLinkConfigsState = false;
    int TimeOut = 0;
    bool AutoDraw = false;
    bool ShowMelamineSide = false;
    bool ShowBigMeasures = false;
    bool ShowGrainDirection = false;
    bool ShowIdPart = false;
    bool ShowPartMeasures = false;
    bool ShowMeasurements = false;
    bool ShowDescription = false;
    bool SolidOperations = false;
    bool ShowAuxiliaryParts = false;
    int OpenSCADEmbedWidth = 0;
    QString OpenSCADPosition;
    QString OpenSCADSize;
    QString OpenSCADColorsScheme;
    bool DontAskDrawFromLine = false;
    bool DontAskDrawFromComponent = false;
    bool DontAskDeployFromAcceptLine = false;
    bool CloneConfiguration = false;
    bool ClonePrices = false;
    bool CloneProperties = false;
    bool CloneImages = false;
    bool CloneDocuments = false;
    QString FilterCD_SERIES;
    QDateTime FilterDTE_SINCE = ZeroDateTime();
    int FilterNM_DOC_SINCE = 0;
    QString FilterCD_DOC_STATE;
    QString FilterHIS_DOCUMENT;
    int FilterID_REMITTANCE = 0;
    QDateTime FilterDTE_HIS_DATE = ZeroDateTime();
    QDateTime FilterDTE_DUE_SINCE = ZeroDateTime();
    QString FilterCD_CUSTOMER;
    QString FilterCD_SUPPLIER;
    QString FilterCD_AGENT;
    QString FilterCD_ACTIVITY;
    QString FilterCD_ZONE;
    QString FilterCD_ROUTE;
    QString FilterCD_TRANSPORT;
    QString FilterCD_CURRENCY;
    QString FilterCD_CUSTOMER_TYPE;
    QString FilterCD_SUPPLIER_TYPE;
    QString FilterCD_EVENT_TYPE;
    QString FilterCD_PAYMENT_FORM;
    QString FilterCD_HIS_BANK;
    QString FilterCD_BANK;
    float FilterPanelHeight = 0;
    QString FilterActiveTab;
    float FilterWithComponents = 0;
    QString FilterListCD_SCHEMA;
    QString FilterListFAMILIES;
    QString FilterListTYPE_ITEMS;
    QString FilterCD_FAMILY;
    QString FilterCD_ITEM_TYPE;
    QString FilterCD_CATALOGUE;
    QString FilterCD_PACKAGE_TYPE;
    QString FilterCD_TAX;
    QString FilterCD_COLOR;
    QString FilterCD_WARNING;
    float SplitterAdapt_1 = 0;
    float SplitterAdapt_2 = 0;
    float SplitterAdapt_3 = 0;
    float SplitterAdapt_4 = 0;
    float SplitterAdapt_5 = 0;
};
