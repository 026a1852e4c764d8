#pragma once

#include "ModelIssuingInvSls.h"

#include <QString>

#include <functional>
#include <vector>

// The invoices a query of the issuing tool listed, in their order, and which of them the
// user marked.
class TIssuingInvSlsSelection {
public:
    // The invoices listed now, none marked.
    void Assign(TIssuingInvSlsList ADocuments);
    void Clear();

    int Count() const { return static_cast<int>(FDocuments.size()); }
    bool Empty() const { return FDocuments.empty(); }
    // Fail with std::out_of_range past the end.
    const TIssuingInvSlsOrm& Document(int ARow) const { return *FDocuments.at(static_cast<size_t>(ARow)); }
    bool Marked(int ARow) const { return FMarks.at(static_cast<size_t>(ARow)); }
    int MarkedCount() const;
    // A row outside the list is left alone.
    void SetMarked(int ARow, bool AMarked);
    void Remove(int ARow);

private:
    TIssuingInvSlsList FDocuments;
    std::vector<bool> FMarks;
};

// What a run over the marked invoices tells while it goes; a callback left empty is not
// called.
struct TIssuingInvSlsReport {
    // An invoice's work begins: the text the progress shows.
    std::function<void(const QString&)> Step;
    // A line of the results.
    std::function<void(const QString&)> Result;
    // A message for the user at once.
    std::function<void(const QString&)> Message;
    // The row left the selection: its invoice was processed, or another user moved it.
    std::function<void(int)> Left;

    void OnStep(const QString& AText) const {
        if (Step) Step(AText);
    }
    void OnResult(const QString& AText) const {
        if (Result) Result(AText);
    }
    void OnMessage(const QString& AText) const {
        if (Message) Message(AText);
    }
    void OnLeft(int ARow) const {
        if (Left) Left(ARow);
    }
};
