#include "ViewConfigUser.h"

#include "Corvelan.FormControls.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int CheckedImageX = 420;

} // namespace

TCodeComboBox::TCodeComboBox(QWidget* AParent) : QComboBox(AParent) {
    connect(this, &QComboBox::activated, this,
            [this](int AIndex) { FCode = AIndex < 0 ? QString() : itemData(AIndex).toString(); });
}

void TCodeComboBox::SetRows(const QList<QPair<QString, QString>>& ARows) {
    clear();
    for (const auto& [code, description] : ARows)
        addItem(description, code);
    SetCode(FCode);
}

void TCodeComboBox::SetCode(const QString& AValue) {
    FCode = AValue;
    setCurrentIndex(AValue.isEmpty() ? -1 : findData(AValue));
}

void TCodeComboBox::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->key() == Qt::Key_Delete) {
        emit DeletePressed();
        AEvent->accept();
        return;
    }
    QComboBox::keyPressEvent(AEvent);
}

void TFlagImage::SetFlag(const QString& AValue) {
    FFlag = AValue;
    setVisible(AValue == QLatin1String("Y"));
}

const QStringList& TConfigUserView::ReportKinds() {
    static const QStringList kinds{
        QStringLiteral("BDG_PRS"), QStringLiteral("BDG_SLS"), QStringLiteral("ORD_PRS"),
        QStringLiteral("ORD_SLS"), QStringLiteral("ORD_MNF"), QStringLiteral("DLN_PRS"),
        QStringLiteral("DLN_SLS"), QStringLiteral("INV_PRS"), QStringLiteral("INV_SLS")};
    return kinds;
}

const QStringList& TConfigUserView::SeriesKinds() {
    static const QStringList kinds{
        QStringLiteral("BDG_SLS"), QStringLiteral("BDG_PRS"), QStringLiteral("ORD_SLS"),
        QStringLiteral("ORD_PRS"), QStringLiteral("ORD_MNF"), QStringLiteral("DLN_SLS"),
        QStringLiteral("DLN_PRS"), QStringLiteral("INV_SLS"), QStringLiteral("INV_PRS")};
    return kinds;
}

TConfigUserView::TConfigUserView(QWidget* AOwner) : TFormSettingsView(AOwner) {
    BuildReports();
    BuildSeries();
    BuildEmailServer();
    resize(720, 480);
}

void TConfigUserView::BuildReports() {
    TabItemReports = NamedChild<QWidget>(Tabs, QStringLiteral("TabItemReports"));
    Tabs->addTab(TabItemReports, QString());
    auto* grid = new QGridLayout(TabItemReports);
    LabelShowList = NamedChild<QLabel>(TabItemReports, QStringLiteral("LabelShowList"));
    LabelNameOfTheReport = NamedChild<QLabel>(TabItemReports, QStringLiteral("LabelNameOfTheReport"));
    LabelNumberOfCopies = NamedChild<QLabel>(TabItemReports, QStringLiteral("LabelNumberOfCopies"));
    grid->addWidget(LabelShowList, 0, 1);
    grid->addWidget(LabelNameOfTheReport, 0, 2);
    grid->addWidget(LabelNumberOfCopies, 0, 3);
    int line = 1;
    for (const QString& kind : ReportKinds()) {
        TReportRow row;
        row.Label = NamedChild<QLabel>(TabItemReports, QStringLiteral("LabelReport") + kind);
        row.ShowReports =
            NamedChild<TFlagCheckBox>(TabItemReports, QStringLiteral("Check%1_SHOW_REPORTS").arg(kind));
        row.Report =
            NamedChild<TCodeComboBox>(TabItemReports, QStringLiteral("ComboBox%1_CD_REPORT").arg(kind));
        row.Copies = NamedChild<QLineEdit>(TabItemReports, QStringLiteral("Edit%1_NM_COPIES").arg(kind));
        grid->addWidget(row.Label, line, 0);
        grid->addWidget(row.ShowReports, line, 1, Qt::AlignHCenter);
        grid->addWidget(row.Report, line, 2);
        grid->addWidget(row.Copies, line, 3);
        FReportRows.insert(kind, row);
        ++line;
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(line, 1);
}

void TConfigUserView::BuildSeries() {
    QFormLayout* form = AddPage(QStringLiteral("TabItemSeries"));
    TabItemSeries = form->parentWidget();
    for (const QString& kind : SeriesKinds()) {
        TSeriesBox box;
        box.Label = NamedChild<QLabel>(TabItemSeries, QStringLiteral("LabelCD_SERIE_") + kind);
        box.Edit = NamedChild<QLineEdit>(TabItemSeries, QStringLiteral("EditCD_SERIE_") + kind);
        form->addRow(box.Label, box.Edit);
        FSeriesBoxes.insert(kind, box);
    }
}

void TConfigUserView::BuildEmailServer() {
    QFormLayout* form = AddPage(QStringLiteral("TabItemEmailServer"));
    TabItemEmailServer = form->parentWidget();
    const auto box = [this, form](QLabel*& ALabel, QLineEdit*& AEdit, const QString& AColumn) {
        ALabel = NamedChild<QLabel>(TabItemEmailServer, QStringLiteral("Label") + AColumn);
        AEdit = NamedChild<QLineEdit>(TabItemEmailServer, QStringLiteral("Edit") + AColumn);
        form->addRow(ALabel, AEdit);
    };
    box(LabelSMTP_ADDRESS, EditSMTP_ADDRESS, QStringLiteral("SMTP_ADDRESS"));
    box(LabelSMTP_USERNAME, EditSMTP_USERNAME, QStringLiteral("SMTP_USERNAME"));
    box(LabelSMTP_PASSWORD, EditSMTP_PASSWORD, QStringLiteral("SMTP_PASSWORD"));
    box(LabelPASSWORD_REP, EditPASSWORD_REP, QStringLiteral("PASSWORD_REP"));
    box(LabelSMTP_PORT, EditSMTP_PORT, QStringLiteral("SMTP_PORT"));
    box(LabelSMTP_TLS_SSL, EditSMTP_TLS_SSL, QStringLiteral("SMTP_TLS_SSL"));
    box(LabelMAIL_FROM, EditMAIL_FROM, QStringLiteral("MAIL_FROM"));
    box(LabelMAIL_CC, EditMAIL_CC, QStringLiteral("MAIL_CC"));
    EditSMTP_ADDRESS->setPlaceholderText(QStringLiteral("smtp.example.com"));
    EditSMTP_USERNAME->setPlaceholderText(QStringLiteral("suele ser el email del cliente"));
    EditSMTP_PASSWORD->setEchoMode(QLineEdit::Password);
    EditPASSWORD_REP->setEchoMode(QLineEdit::Password);

    // The test button, and the OK picture at its fixed place on the same line.
    auto* testLine = NamedChild<QWidget>(TabItemEmailServer, QStringLiteral("PanelTestEmail"));
    BtnTestEmail = NamedChild<QPushButton>(testLine, QStringLiteral("BtnTestEmail"));
    BtnTestEmail->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    ImageSMTP_CHECKED = NamedChild<TFlagImage>(testLine, QStringLiteral("ImageSMTP_CHECKED"));
    ImageSMTP_CHECKED->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
    ImageSMTP_CHECKED->setFixedSize(24, 24);
    ImageSMTP_CHECKED->move(CheckedImageX, 2);
    ImageSMTP_CHECKED->setVisible(false);
    BtnTestEmail->move(0, 0);
    testLine->setFixedHeight(32);
    form->addRow(testLine);
}
