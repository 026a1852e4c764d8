#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>
#include <QStringList>

// Every common text by name, grouped by the kind of control it captions.
// clang-format off
#define CORVELAN_COMMON_TEXTS(X)                                                                             \
    X(TextYes) X(TextNo) X(TextSearch) X(TextSearchCriteria) X(TextSearchPrompt) X(TextRunAgain)             \
    X(TextBlockedAccount) X(TextAskNumber) X(TextNumberOfDocument) X(TextAskReference) X(TextHisReference)   \
    X(TextAskDate) X(TextDateReference) X(TextNotValidDate) X(TextBtnOrderBy) X(TextBtnFilteredBy)           \
    X(TextAskDeleteComposition) X(TextMandatoryField) X(TextAtLessOfThisLength) X(TextEditWindowCantClose)   \
    X(TextOrderBy) X(TextRecordNotFound) X(TextMustNotBeInEditMode) X(TextTheLinkedWindowNoLongerExists)     \
    X(TextTheTableIsEmpty) X(TextReferencedInTable) X(TextAskForDelete) X(TextAskDuplicateCurrentDoc)        \
    X(TextOperationImpossible) X(TextPKProvidedExists) X(TextNoteNewItemOutOfSearch)                         \
    X(TextAskCloseApplication) X(TextReferencedValueCanBeDeleted) X(TextExceptionImpossibleInsert)           \
    X(TextExceptionImpossibleUpdate) X(TextExceptionImpossibleDelete) X(TextExceptionRecordNotFound)         \
    X(TextRecordChangedByAnotherUser) X(TextRecordNotRead) X(TextRowsChangedByAnotherUser)                   \
    X(TextTheFileExistsPreviously) X(TextFilesImported) X(TextFileImported) X(TextAFileImported)             \
    X(TextImportCanceled) X(TextReallyDeleteTheFile) X(TextWasImposibleDeleteIt)                             \
    X(TextSelectAFileFromTheList) X(TextFileExportedToUserFolder) X(TextCustomerNotFound)                    \
    X(TextProviderNotFound) X(TextBatchNotFound) X(TextItemNotFound) X(TextMaxThreeDiscounts)                \
    X(TextFinalNumberDiffersInitial) X(TextDoYouReallyWantDeleteCurrent) X(TextBeforeMustAcceptOrCancel)     \
    X(TextPriceSchemaNotAssigned) X(TextOnlyAReportFormAllowed) X(BtnNew) X(BtnModify) X(BtnDelete)          \
    X(BtnCancel) X(BtnAccept) X(BtnSave) X(BtnOK) X(BtnContinue) X(BtnReport) X(BtnNewLine) X(LabelCode)     \
    X(LabelDescription) X(LabelName) X(LabelIdFiscal) X(LabelHisCode) X(LabelDsCustomer) X(LabelDsSupplier)  \
    X(LabelDsAgent) X(LabelContact) X(LabelAddress) X(LabelCity) X(LabelProvince) X(LabelPostalCode)         \
    X(LabelCountry) X(LabelPhones) X(LabelFax) X(LabelWebPage) X(LabelEmail) X(LabelAccounting)              \
    X(LabelDateEntry) X(LabelDateLeaving) X(LabelSerialNumber) X(LabelDate) X(LabelDateSince)                \
    X(LabelHisDocument) X(LabelUIdOrderMnf) X(LabelNumberSince) X(LabelHisDate) X(LabelCurrentState)         \
    X(LabelImportRaw) X(LabelImpDiscounts) X(LabelImportTaxes) X(LabelImportTotal) X(LabelImportNet)         \
    X(LabelTaxesIncluded) X(LabelImportSurcharge) X(LabelImportVariation) X(LabelImportDiscounts)            \
    X(LabelRealInformation) X(LabelAppliedDocDiscs) X(LabelRealNetImport) X(LabelRealUnitPrice)              \
    X(LabelDSBank) X(LabelBankAccount) X(LabelSwift) X(LabelIBAN) X(LabelAppliedDiscounts)                   \
    X(LabelImportBase) X(LabelDiscountPercent) X(LabelDiscountImport) X(LabelPercentVariation)               \
    X(LabelTaxPercent) X(LabelSurcharge) X(LabelTaxImport) X(LabelQuantity) X(LabelPackage)                  \
    X(LabelExplanation) X(LabelPriceUnit) X(LabelTaxesBase) X(LabelPercentTax) X(LabelImpTax)                \
    X(LabelPercentSurcharge) X(LabelImpSurcharge) X(LabelTaxes) X(LabelItemProperties) X(LabelOpacity)       \
    X(LabelHide) X(LabelAutoDrawing) X(LabelCustomer) X(LabelSupplier) X(LabelColor) X(LabelWarning)         \
    X(LabelMnfStation) X(LabelPackageType) X(LabelFamily) X(LabelItemType) X(LabelCatalogue)                 \
    X(LabelMeasureUnit) X(LabelPrice) X(LabelCost) X(LabelSumPrices) X(LabelSumCosts) X(LabelFormulaPrice)   \
    X(LabelFormulaCost) X(LabelPriceSchema) X(LabelPriceType) X(LabelPointValue) X(LabelPricePoint)          \
    X(LabelCategory) X(LabelContractType) X(LabelAgent) X(LabelActivity) X(LabelCustomerType)                \
    X(LabelSupplierType) X(LabelRoute) X(LabelZone) X(LabelTransport) X(LabelPaymentForm) X(LabelState)      \
    X(LabelCurrencies) X(LabelCurrency) X(LabelTax) X(LabelPrcCommission) X(LabelImpCommission)              \
    X(CheckBoxSURCHARGE) X(CheckBoxWhatsApp) X(CheckBoxActive) X(CheckBoxAnnulled) X(CheckBoxOk)             \
    X(CheckBoxCloneDocuments) X(CheckBoxShowBigMeasures) X(CheckBoxShowGrainDirection) X(CheckBoxShowIdPart) \
    X(CheckBoxShowPartMeasures) X(CheckBoxShowMeasurements) X(CheckBoxShowDescription)                       \
    X(CheckBoxSolidOperations) X(CheckBoxShowAuxiliaryParts) X(CheckBoxToPay) X(ExpanderPreviousStates)      \
    X(ExpanderBANK) X(ExpanderDiscounts) X(ExpanderTaxes) X(TabLines) X(TabGeneral) X(TabEconomic)           \
    X(TabDiscounts) X(TabExtraInfo) X(TabFiles) X(TabAddresses) X(TabLine) X(TabOtherData) X(TabFreeFields)  \
    X(TabDocuments) X(CheckOVER_PREVIOUS) X(HeaderItemProperty) X(HeaderItemValue) X(GroupBoxVAT_REGIME)     \
    X(GroupBoxClone) X(GroupBoxOpacity) X(RadioBtnNational) X(RadioBtnExport) X(RadioBtnIntraUE)             \
    X(RadioBtnIntraVAT) X(RadioBtnNULL) X(RadioBtnOrderByCD_CUSTOMER) X(RadioBtnOrderByCD_SUPPLIER)          \
    X(RadioBtnOrderByCD_AGENT) X(RadioBtnOrderByCD_DOC_STATE) X(RadioBtnOrderByCD_SERIES)                    \
    X(RadioBtnOrderByDTE_DOCUMENT) X(RadioBtnOrderByNM_DOCUMENT) X(DropTargetFiles) X(RadioNone)             \
    X(RadioLeft) X(RadioRight) X(RadioUp) X(RadioDown) X(RadioBack) X(RadioFront) X(RadioHorizontal)         \
    X(RadioVertical) X(InputBoxFilterDocumentNumber) X(InputBoxAskNumber) X(InputBoxFilterHisNumber)         \
    X(InputBoxAskReference) X(InputBoxDateDocument) X(InputBoxDateReferece) X(InputBoxDueDate)               \
    X(InputBoxDate) X(InputBoxRemittanceAssigned) X(InputBoxRemittance) X(CaptionImportOfFiles)              \
    X(CaptionImportSTLFile) X(CaptionImportPhotoFile) X(CaptionQuit) X(CaptionSuppliers)                     \
    X(CaptionBudgetsPrs) X(CaptionOrdersPrs) X(CaptionOrdersStatusPrs) X(CaptionDeliveryNPrs)                \
    X(CaptionInvoicesPrs) X(CaptionQueriesPrs) X(CaptionSales) X(CaptionCustomers) X(CaptionBudgetsSls)      \
    X(CaptionOrdersSls) X(CaptionLinesOrdersSls) X(CaptionLinesDeliveryNSls) X(CaptionDeliveryNSls)          \
    X(CaptionIssuingDlnSls) X(CaptionInvoicesSls) X(CaptionIssuingInvSls) X(CaptionEventCollection)          \
    X(CaptionRemittancesSls) X(CaptionSettmntCommissions) X(CaptionSettmntAssistant) X(CaptionQueriesSls)    \
    X(CaptionUsers) X(CaptionOrdersMnf) X(CaptionLinesOrdersMnf) X(CaptionCompsOrdersMnf)                    \
    X(CaptionFactoryReports) X(CaptionPropertyTypes) X(CaptionPropertyGroups) X(CaptionSynonyms)             \
    X(CaptionColors) X(CaptionWarnings) X(CaptionMnfStations) X(CaptionBulkItemsTools) X(CaptionShipments)   \
    X(CaptionBatches) X(CaptionLoadSheets) X(CaptionItems) X(CaptionShowItem) X(CaptionConfigurations)       \
    X(CaptionListItems) X(CaptionPackageTypes) X(CaptionFamilies) X(CaptionItemTypes) X(CaptionMeasureUnits) \
    X(CaptionCatalogues) X(CaptionDrawableTypes) X(CaptionPriceSchema) X(CaptionPrice) X(CaptionWarehouses)  \
    X(CaptionWHLocations) X(CaptionWHMotionTypes) X(CaptionWHMotionQuery) X(CaptionWHEntries)                \
    X(CaptionWHOutputs) X(CaptionBulkItems) X(CaptionBulkComponents) X(CaptionBulkPrices)                    \
    X(CaptionListOrdersForBatches) X(CaptionListOrdersForShipments) X(CaptionCategories)                     \
    X(CaptionContractTypes) X(CaptionAgents) X(CaptionWorkers) X(CaptionTablas_ControlAgentes)               \
    X(CaptionEmbedOpenSCAD) X(CaptionActivities) X(CaptionCustomerTypes) X(CaptionSupplierTypes)             \
    X(CaptionAddressTypes) X(CaptionRoutes) X(CaptionZones) X(CaptionBulkManagementCS)                       \
    X(CaptionBulkSuppliers) X(CaptionBulkCustomers) X(CaptionTablas_Promociones) X(CaptionDiscounts)         \
    X(CaptionDiscsVolumen) X(CaptionDiscsVolDocument) X(CaptionRappels) X(CaptionTransports)                 \
    X(CaptionPaymentForms) X(CaptionSeriesBdgPrs) X(CaptionSeriesOrdPrs) X(CaptionSeriesDlnPrs)              \
    X(CaptionSeriesInvPrs) X(CaptionSeriesBdgSls) X(CaptionSeriesOrdSls) X(CaptionSeriesDlnSls)              \
    X(CaptionSeriesInvSls) X(CaptionSeriesEvtCol) X(CaptionSeriesOrdMnf) X(CaptionSeriesSttCmm)              \
    X(CaptionCounters) X(CaptionDocStates) X(CaptionWorkflowBdgPrs) X(CaptionWorkflowOrdPrs)                 \
    X(CaptionWorkflowDlnPrs) X(CaptionWorkflowInvPrs) X(CaptionWorkflowBdgSls) X(CaptionWorkflowOrdSls)      \
    X(CaptionWorkflowOrdMnf) X(CaptionWorkflowDlnSls) X(CaptionWorkflowInvSls) X(CaptionWorkflowEvtCol)      \
    X(CaptionWorkflowSttCmm) X(CaptionWorkflowShipments) X(CaptionWorkflowBatches)                           \
    X(CaptionWorkflowLoadSheets) X(CaptionEventTypes) X(CaptionEnterpriseData) X(CaptionOldAccConnection)    \
    X(CaptionBanksEnterprise) X(CaptionCurrencies) X(CaptionTaxes) X(CaptionConfigUser) X(CaptionBehavior)   \
    X(CaptionFreeFieldsSheets) X(CaptionFreeFieldsDocSls) X(CaptionFreeFieldsDocPrs) X(CaptionConfigSearchs) \
    X(CaptionParamsMnf) X(CaptionTablas_PeriodosFacturacion) X(CaptionInvReportDesign)                       \
    X(CaptionInvDocumentDesign) X(CaptionDBQueryManager) X(CaptionImportData) X(CaptionCleanupData)          \
    X(CaptionExportData) X(CaptionSpanish) X(CaptionEnglish) X(CaptionAbout) X(CaptionHelp)                  \
    X(CaptionInformation) X(CaptionContact) X(CaptionBugReport) X(CaptionProfiles)                           \
    X(CaptionExpanderConfiguration) X(CaptionLinesSettlCommissions) X(CaptionMenuPurchases)                  \
    X(CaptionMenuBudgetsPrs) X(CaptionMenuOrdersPrs) X(CaptionMenuDeliveryNPrs) X(CaptionMenuInvoicesPrs)    \
    X(CaptionMenuBudgetsSls) X(CaptionMenuOrdersSls) X(CaptionMenuDeliveryNSls) X(CaptionMenuInvoicesSls)    \
    X(CaptionMenuCollection) X(CaptionMenuSettmntCommissions) X(CaptionMenuAdministration)                   \
    X(CaptionMenuManufacturing) X(CaptionMenuQueryCompositionsMnf) X(CaptionMenuItemsManufacturing)          \
    X(CaptionMenuLogistics) X(CaptionMenuWarehousing) X(CaptionMenuMItems) X(CaptionMenuMPrices)             \
    X(CaptionMenuMWarehouses) X(CaptionMenuBulkManagement) X(CaptionMenuTables) X(CaptionMenuStaff)          \
    X(CaptionMenuCustomerSuppliers) X(CaptionMenuCustomers) X(CaptionMenuDocuments) X(CaptionMenuMDiscounts) \
    X(CaptionMenuSeries) X(CaptionMenuWorkflows) X(CaptionMenuConfigAdministrative)                          \
    X(CaptionMenuInvConfiguration) X(CaptionMenuTablas_Calendarios) X(CaptionMenuTablas_Agenda)              \
    X(CaptionMenuMInvTools) X(CaptionMenuView) X(CaptionMenuGraphicInv) X(CaptionMenuInvHelp)                \
    X(CaptionMenuConfiguration) X(CaptionMenuUsersManagement) X(CaptionMenuUsersProfiles)                    \
    X(CaptionMenuEnterprises) X(CaptionMenuInssertSampleData) X(CaptionMenuHelp) X(CaptionMenuHelpCorvelan)  \
    X(CaptionMenuNews) X(CaptionMenuTools) X(CaptionBtnMenuEnterprises) X(CaptionBtnMenuUsers)               \
    X(CaptionBtnMenuProfiles) X(CaptionBtnMenuHelp) X(CaptionBtnMenuNews) X(CaptionLabelSales)               \
    X(CaptionLabelPurchases) X(CaptionLabelManufacturing) X(CaptionLabelWarehousing) X(CaptionLabelAgents)   \
    X(CaptionLabelBtnCustomers) X(CaptionLabelBtnBudgetsSls) X(CaptionLabelBtnOrdersSls)                     \
    X(CaptionLabelBtnDeliveryNSls) X(CaptionLabelBtnIssuingDlnSls) X(CaptionLabelBtnInvoicesSls)             \
    X(CaptionLabelBtnIssuingInvSls) X(CaptionLabelBtnEventCollection) X(CaptionLabelBtnRemittances)          \
    X(CaptionLabelBtnSuppliers) X(CaptionLabelBtnBudgetsPrs) X(CaptionLabelBtnDeliveryNPrs)                  \
    X(CaptionLabelBtnInvoicesPrs) X(CaptionLabelBtnOrdersMnf) X(CaptionLabelBtnFactoryReports)               \
    X(CaptionLabelBtnItemsMng) X(CaptionLabelBtnCmpMng) X(CaptionLabelBtnShipments)                          \
    X(CaptionLabelBtnBatches) X(CaptionLabelBtnItems) X(CaptionLabelBtnPriceSchemas)                         \
    X(CaptionLabelBtnQueries) X(CaptionLabelBtnEntrances) X(CaptionLabelBtnExits) X(CaptionLabelBtnAgents)   \
    X(CaptionLabelBtnSettlements) X(CaptionLabelBtnWzdSettlements)
// clang-format on

// The vocabulary shared by the business screens, in English or Spanish. The texts
// belong to the class: making an instance fills them for every reader, and they
// stay when the instance goes. Until the first instance they are empty.
class TIntlCommon {
public:
    explicit TIntlCommon(TLanguageLocation ALang);

#define CORVELAN_COMMON_TEXT_FIELD(name) static inline QString name;
    CORVELAN_COMMON_TEXTS(CORVELAN_COMMON_TEXT_FIELD)
#undef CORVELAN_COMMON_TEXT_FIELD
};

// TextRowsChangedByAnotherUser naming the rows, the first ones only when they are many.
QString RowsChangedByAnotherUserText(TLanguageLocation ALanguage, const QStringList& ARows);
