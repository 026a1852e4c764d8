#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ORMMnfStation.h"
#include "OrderLineDeployment.h"
#include "OrderPieceMeasures.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TMemoryDataset;
class TQuery;
class TReportDataRegistry;

enum class TFactoryReportType { frtNone, frtOrder, frtBatch };

// A station an order or a batch passes through, with its piece count (none without an
// order or batch chosen).
struct TFactoryStation {
    QString Code;
    QString Name;
    QString Active;
    QByteArray Photo;
    std::optional<qint64> Pieces;
};

// The stations that the component rows of one manufacturing order or one batch of orders
// pass through, ordered by code, and the rows a station's forms print.
class TFactoryReportsModel : public TDBCustomModel {
public:
    static const QString NoDocument; // "000-000"

    TFactoryReportsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         bool Initialize);
    ~TFactoryReportsModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}

    TFactoryReportType ReportType() const { return FReportType; }
    const QString& ID_ORD_MNF() const { return FID_ORD_MNF; }
    const QString& ID_BATCH() const { return FID_BATCH; }
    void SetID_ORD_MNF(const QString& AId);
    void SetID_BATCH(const QString& AId);
    const QString& CD_MNF_STATION() const { return FCD_MNF_STATION; }
    void SetCD_MNF_STATION(const QString& ACode) { FCD_MNF_STATION = ACode.trimmed(); }

    // One grouped query reads the distinct station codes of the component rows with, for an
    // order or a batch, their piece counts; then the station rows are matched by code.
    void Refresh();
    void Next();
    bool Eof() const { return FCursor >= int(FStations.size()); }
    bool TableIsEmpty() const { return FStations.empty(); }
    const std::vector<TFactoryStation>& Stations() const { return FStations; }
    const TFactoryStation& Current() const;
    std::unique_ptr<TMnfStationOrm> GetCurrentStation() const;
    // The sum of the station's component quantities, rounded half to even; 0 without rows.
    int GetPiecesQuantity(const QString& AStation) const;

    // The item types of the station's component rows with the sum of their quantities, by type.
    std::vector<std::pair<QString, qint64>> ItemTypes(const QString& AStation) const;

    // What a station's forms print for the chosen order or batch: "DEPLOYS", the rows of the
    // view DEPLOYS made at the station CD_MNF_STATION (its columns in its order: all of
    // them, or those given and the ones that link the datasets);
    // "NEXT_LEVEL", the sub-components of those rows made at the same station, following
    // DEPLOYS by order, line and parent; "ORDERS_MNF", the number and customer of each
    // row's order, following DEPLOYS. Annulled rows are printed as any other: a form tells
    // them by ANNULLED. None without an order or batch.
    TReportDataRegistry ReportData(const QStringList& AColumns = {}) const;
    // The columns of the view that a template refers to as a dataset's field; none when it
    // names none of them (then it reads them all).
    static QStringList ColumnsUsedBy(const QByteArray& ATemplate);
    // The pieces made at the station CD_MNF_STATION for the chosen order or batch that are
    // measured zero or less, each with its order and line, in their order.
    std::vector<TUnmeasurablePiece> UnmeasurablePieces(TLanguageLocation ALanguage) const;
    // The lines of the chosen order or batch with pieces made at the station CD_MNF_STATION
    // that changed since their deployment, in their order.
    std::vector<TChangedLine> ChangedLines() const;

    // A sum of quantities of three decimals, rounded half to even to a whole number.
    static qint64 RoundHalfEven(const QVariant& AValue);

private:
    QString Condition() const;
    QString DocumentCondition(const QString& AAlias) const;
    QString StationCondition(const QString& AAlias) const;
    // The rows of the statement, those AKeep accepts when given, as the dataset of ATable.
    std::shared_ptr<TMemoryDataset> ReportDataset(const QString& ATable, const QStringList& ASql,
                                                  const std::function<bool(const TQuery&)>& AKeep = {}) const;
    QVariantMap ConditionParams() const;
    // The parameters of DocumentCondition and StationCondition: ConditionParams and the
    // station's code when one is chosen.
    QVariantMap StationParams() const;

    TFactoryReportType FReportType = TFactoryReportType::frtNone;
    QString FID_ORD_MNF = NoDocument;
    QString FID_BATCH = NoDocument;
    QString FCD_MNF_STATION;
    std::vector<TFactoryStation> FStations;
    int FCursor = 0;
};
