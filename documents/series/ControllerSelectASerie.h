#pragma once

#include "ModelSeries.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractTableModel;
class TFrameSelectASerieView;

// Lets the user choose the series of the document being edited, as every document
// screen does: the form's root is disabled, the frame lists the kind's active series
// by priority with the first selected, and accepting (button or double click) hands
// the chosen code to the screen. Accepting or cancelling enables the root again and
// releases the frame, with this driver, once the click is handled.
class TSelectASerie : public QObject {
    Q_OBJECT

public:
    using TOnChosen = std::function<void(const QString& ACode)>;

    // The frame over AForm, owned by it; ARoot is the part of the form kept disabled.
    static TSelectASerie* Open(QWidget& AForm, QWidget& ARoot, const TSeriesModel& AModel,
                               const QString& AKind, TOnChosen AOnChosen);

    TFrameSelectASerieView* Frame() const { return FFrame; }
    const TSeriesList& Series() const { return FSeries; }
    // The selected row's code; empty with no row selected.
    QString SelectedCode() const;

    void Accept();
    void Cancel();

private:
    TSelectASerie(TFrameSelectASerieView& AFrame, QWidget& ARoot, TOnChosen AOnChosen);
    void Fill(const TSeriesModel& AModel, const QString& AKind);
    void Close();

    TFrameSelectASerieView* FFrame;
    QPointer<QWidget> FRoot;
    TOnChosen FOnChosen;
    TSeriesList FSeries;
    QAbstractTableModel* FRows = nullptr;
    bool FClosed = false;
};
