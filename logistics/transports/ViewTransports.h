#pragma once

#include "ViewMasterData.h"

#include <QMap>

class QFormLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class TAttachmentsPanel;

// The carriers screen: the General page with the address, contact, currency and tariff
// fields, and the Documents page with the carrier's attached files.
class TTransportsView : public TMasterDataView {
    Q_OBJECT

public:
    explicit TTransportsView(QWidget* AOwner = nullptr);

    QTabWidget* TabControlData = nullptr;
    QWidget* TabGeneral = nullptr;
    QWidget* TabDocuments = nullptr;
    QLineEdit* EditCD_TRANSPORT = nullptr;
    QLineEdit* EditDS_TRANSPORT = nullptr;
    TCatalogueRow Currency;
    TAttachmentsPanel* PanelDocuments = nullptr;

    // The line edits of the General page by column, and their labels by label name.
    const QMap<QString, QLineEdit*>& Edits() const { return FEdits; }
    QLineEdit* Edit(const QString& AColumn) const { return FEdits.value(AColumn); }
    QLabel* Label(const QString& AName) const { return FLabels.value(AName); }

private:
    void AddLine(const QString& ALabelName, const QStringList& AColumns);

    QFormLayout* FGeneral = nullptr;
    QMap<QString, QLineEdit*> FEdits;
    QMap<QString, QLabel*> FLabels;
};
