#include "ControllerSelectASerie.h"

#include "Corvelan.ExceptionGuard.h"
#include "ViewFrameSelectASerie.h"

#include <QAbstractTableModel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

namespace {

const QString Sender = QStringLiteral("FrameSelectASerie");

// The rows of the frame: code, description and "Si" or "No" for manual numbering, the
// same words in every language.
class TSelectSerieRows final : public QAbstractTableModel {
public:
    TSelectSerieRows(const TSeriesList& ASeries, QObject* AParent)
        : QAbstractTableModel(AParent), FSeries(ASeries) {}

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override {
        return AParent.isValid() ? 0 : static_cast<int>(FSeries.size());
    }
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override {
        return AParent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& AIndex, int ARole) const override {
        if (ARole != Qt::DisplayRole || !AIndex.isValid()) return {};
        const TSeriesOrm& series = *FSeries[AIndex.row()].Series;
        switch (AIndex.column()) {
        case 0:
            return series.FCD_SERIES->AsString();
        case 1:
            return series.FDS_SERIES->AsString();
        default:
            return series.FIS_MANUAL->AsString() == QLatin1String("Y") ? QStringLiteral("Si")
                                                                       : QStringLiteral("No");
        }
    }
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override {
        static const char* const names[] = {"textCD_SERIES", "textDS_SERIES", "textIS_MANUAL"};
        if (ARole != Qt::DisplayRole || AOrientation != Qt::Horizontal || ASection < 0 || ASection > 2)
            return {};
        return QString::fromLatin1(names[ASection]);
    }

private:
    const TSeriesList& FSeries;
};

} // namespace

TSelectASerie::TSelectASerie(TFrameSelectASerieView& AFrame, QWidget& ARoot, TOnChosen AOnChosen)
    : QObject(&AFrame), FFrame(&AFrame), FRoot(&ARoot), FOnChosen(std::move(AOnChosen)) {
    TExceptionGuard::Connect(FFrame->BtnAcceptSerie, &QPushButton::clicked, this, Sender,
                             [this] { Accept(); });
    TExceptionGuard::Connect(FFrame->BtnCancelSerie, &QPushButton::clicked, this, Sender,
                             [this] { Cancel(); });
    TExceptionGuard::Connect(FFrame->TreeView, &QTableView::doubleClicked, this, Sender,
                             [this] { Accept(); });
}

TSelectASerie* TSelectASerie::Open(QWidget& AForm, QWidget& ARoot, const TSeriesModel& AModel,
                                   const QString& AKind, TOnChosen AOnChosen) {
    ARoot.setEnabled(false);
    auto* frame = new TFrameSelectASerieView(&AForm);
    auto* driver = new TSelectASerie(*frame, ARoot, std::move(AOnChosen));
    try {
        driver->Fill(AModel, AKind);
    } catch (...) {
        ARoot.setEnabled(true);
        delete frame;
        throw;
    }
    frame->move(0, 0);
    frame->raise();
    frame->show();
    return driver;
}

void TSelectASerie::Fill(const TSeriesModel& AModel, const QString& AKind) {
    QTableView* list = FFrame->TreeView;
    list->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([list] { list->setUpdatesEnabled(true); });
    AModel.LoadSeriesFor(AKind, FSeries);
    FRows = new TSelectSerieRows(FSeries, this);
    list->setModel(FRows);
    for (const auto& [column, width] : {std::pair{0, 70}, std::pair{1, 170}, std::pair{2, 70}})
        list->setColumnWidth(column, width);
    if (!FSeries.empty()) list->setCurrentIndex(FRows->index(0, 0));
    // Without a series there is nothing to accept.
    FFrame->BtnAcceptSerie->setEnabled(!FSeries.empty());
}

QString TSelectASerie::SelectedCode() const {
    const QModelIndex current = FFrame->TreeView->currentIndex();
    if (!current.isValid() || current.row() >= static_cast<int>(FSeries.size())) return QString();
    return FSeries[current.row()].Code;
}

void TSelectASerie::Accept() {
    if (FClosed) return;
    const QString code = SelectedCode();
    if (code.isEmpty()) return;
    // The form answers again even when the screen fails to apply the code.
    const auto close = qScopeGuard([this] { Close(); });
    if (FOnChosen) FOnChosen(code);
}

void TSelectASerie::Cancel() {
    if (!FClosed) Close();
}

// The frame goes once the click that closed it is handled; the driver goes with it.
void TSelectASerie::Close() {
    FClosed = true;
    if (FRoot) FRoot->setEnabled(true);
    FFrame->hide();
    FFrame->deleteLater();
}
