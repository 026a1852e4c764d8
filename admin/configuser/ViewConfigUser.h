#pragma once

#include "Corvelan.SettingsView.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>

class QLineEdit;

// A drop-down list of rows (code, description) that shows the descriptions and
// holds the chosen row's code, bound through its "code" property. A code not
// among the rows is kept, with nothing selected. Delete is announced.
class TCodeComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString code READ Code WRITE SetCode USER true)

public:
    explicit TCodeComboBox(QWidget* AParent = nullptr);

    void SetRows(const QList<QPair<QString, QString>>& ARows);
    QString Code() const { return FCode; }
    void SetCode(const QString& AValue);

signals:
    void DeletePressed();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    QString FCode;
};

// A picture shown only while its flag column holds "Y" (bound through "flag").
class TFlagImage : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString flag READ Flag WRITE SetFlag)

public:
    using QLabel::QLabel;

    QString Flag() const { return FFlag; }
    void SetFlag(const QString& AValue);

private:
    QString FFlag;
};

// The user configuration screen: per printed kind the report settings, the series
// per document kind, and the outgoing mail account with its test mail.
class TConfigUserView : public TFormSettingsView {
    Q_OBJECT

public:
    explicit TConfigUserView(QWidget* AOwner = nullptr);

    // The kinds of the report rows, in order, and of the series boxes, in order.
    static const QStringList& ReportKinds();
    static const QStringList& SeriesKinds();

    QWidget* TabItemReports = nullptr;
    QWidget* TabItemSeries = nullptr;
    QWidget* TabItemEmailServer = nullptr;
    QLabel* LabelShowList = nullptr;
    QLabel* LabelNameOfTheReport = nullptr;
    QLabel* LabelNumberOfCopies = nullptr;

    struct TReportRow {
        QLabel* Label = nullptr;
        TFlagCheckBox* ShowReports = nullptr;
        TCodeComboBox* Report = nullptr;
        QLineEdit* Copies = nullptr;
    };
    struct TSeriesBox {
        QLabel* Label = nullptr;
        QLineEdit* Edit = nullptr;
    };
    const TReportRow& ReportRow(const QString& AKind) const { return FReportRows.find(AKind).value(); }
    const TSeriesBox& SeriesBox(const QString& AKind) const { return FSeriesBoxes.find(AKind).value(); }

    QLineEdit* EditSMTP_ADDRESS = nullptr;
    QLineEdit* EditSMTP_USERNAME = nullptr;
    QLineEdit* EditSMTP_PASSWORD = nullptr;
    QLineEdit* EditPASSWORD_REP = nullptr;
    QLineEdit* EditSMTP_PORT = nullptr;
    QLineEdit* EditSMTP_TLS_SSL = nullptr;
    QLineEdit* EditMAIL_FROM = nullptr;
    QLineEdit* EditMAIL_CC = nullptr;
    QLabel* LabelSMTP_ADDRESS = nullptr;
    QLabel* LabelSMTP_USERNAME = nullptr;
    QLabel* LabelSMTP_PASSWORD = nullptr;
    QLabel* LabelPASSWORD_REP = nullptr;
    QLabel* LabelSMTP_PORT = nullptr;
    QLabel* LabelSMTP_TLS_SSL = nullptr;
    QLabel* LabelMAIL_FROM = nullptr;
    QLabel* LabelMAIL_CC = nullptr;
    QPushButton* BtnTestEmail = nullptr;
    TFlagImage* ImageSMTP_CHECKED = nullptr;

private:
    void BuildReports();
    void BuildSeries();
    void BuildEmailServer();

    QMap<QString, TReportRow> FReportRows;
    QMap<QString, TSeriesBox> FSeriesBoxes;
};
