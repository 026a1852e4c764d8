#pragma once

#include "ORMIssuingInvSls.h"

#include <QPointer>
#include <QString>

#include <memory>

class QObject;
class TCustomOrm;
class TDisplayFormats;
class TIssuingInvSlsModel;
class TIssuingInvSlsView;

// The filter of the invoice issuing tool on its window: the filter record, shown in the
// state list, the pairs of lists (0 series, 1 customer, 2 agent, 3 payment form) and the
// edits, and written back from them. The screen's fence is set while the panel fills its
// widgets, so that their signals are not taken for the user's choices.
class TIssuingInvSlsFilterPanel {
public:
    TIssuingInvSlsFilterPanel(TIssuingInvSlsModel& AModel, const TDisplayFormats& AFormats, bool& AFence);

    // The window the panel shows itself on; none before it is built or after it closed.
    void SetView(TIssuingInvSlsView* AView);
    TFilterIssuingInvSlsOrm& Filter() const { return *FFilter; }
    // The filter's state code, trimmed; empty for none.
    QString State() const;

    // The picker's and the dropped records' classes of the pair.
    static QString PickerClass(int APair);
    static QString RecordClass(int APair);
    // The pair of lists the widget belongs to; -1 for none.
    int PairOf(const QObject* AWidget) const;

    // Makes the record the filter and shows it.
    void SetFilter(std::unique_ptr<TFilterIssuingInvSlsOrm> AFilter);
    void Show();
    // The model's states with their counts, the filter's state chosen.
    void FillStates();
    // The state at that position of the list chosen.
    void ChooseState(int AIndex);
    // An entry chosen in one list of the pair: the other shows it, the filter takes its code.
    void ChoosePair(int APair, bool AFromDescriptions, int AIndex);
    // The record's code (none: no condition) put into the filter and shown.
    void ApplyPicked(int APair, const TCustomOrm* ARecord);
    void ApplyCode(int APair, const QString& ACode);
    // The edits' texts into the filter.
    void TakeEdits();

private:
    void FillPair(int APair, const QString& ACode);

    TIssuingInvSlsModel& FModel;
    bool& FFence;
    QPointer<TIssuingInvSlsView> FView;
    std::unique_ptr<TFilterIssuingInvSlsOrm> FFilter;
};
