#pragma once

#include "ViewMasterData.h"

#include <QMap>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TAttachmentsPanel;
class TComboPair;

// A catalogue a worker names: its code and description lists and the button that opens
// the catalogue's screen.
// The workers screen: the General, Free Fields and Documents tabs, and the observations
// below them.
class TWorkersView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TWorkersView(QWidget* AOwner = nullptr);

    QTabWidget* TabControlData = nullptr;
    QWidget* TabGeneral = nullptr;
    QWidget* TabFreeFields = nullptr;
    QWidget* TabDocuments = nullptr;

    QLineEdit* EditCD_WORKER = nullptr;
    QLineEdit* EditDS_WORKER = nullptr;
    QCheckBox* CheckBoxWhatsapp = nullptr;
    QCheckBox* CheckBoxActive = nullptr;
    TCatalogueRow Category;
    TCatalogueRow ContractType;
    QLabel* LabelCurrency = nullptr;
    QPlainTextEdit* MemoOBSERVACIONES = nullptr;
    QLabel* LabelObservations = nullptr;
    TAttachmentsPanel* PanelDocuments = nullptr;
    // The ten free fields, 0 to 9.
    QLabel* FreeFieldLabels[10] = {};
    QLineEdit* FreeFieldEdits[10] = {};

    // The line edits of the General tab by column, and their labels by label name.
    const QMap<QString, QLineEdit*>& Edits() const { return FEdits; }
    QLineEdit* Edit(const QString& AColumn) const { return FEdits.value(AColumn); }
    QLabel* Label(const QString& AName) const { return FLabels.value(AName); }
    const QMap<QString, QLabel*>& Labels() const { return FLabels; }

private:
    void AddLine(const QString& ALabelName, const QStringList& AColumns);
    TCatalogueRow AddCatalogue(const QString& AColumn, const QString& AButtonName);
    void BuildFreeFields();

    QFormLayout* FGeneral = nullptr;
    QMap<QString, QLineEdit*> FEdits;
    QMap<QString, QLabel*> FLabels;
};
