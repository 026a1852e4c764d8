#include "IssuingInvSlsSelection.h"

#include <algorithm>

void TIssuingInvSlsSelection::Assign(TIssuingInvSlsList ADocuments) {
    FDocuments = std::move(ADocuments);
    FMarks.assign(FDocuments.size(), false);
}

void TIssuingInvSlsSelection::Clear() {
    FDocuments.clear();
    FMarks.clear();
}

int TIssuingInvSlsSelection::MarkedCount() const {
    return static_cast<int>(std::count(FMarks.begin(), FMarks.end(), true));
}

void TIssuingInvSlsSelection::SetMarked(int ARow, bool AMarked) {
    if (ARow < 0 || ARow >= Count()) return;
    FMarks[static_cast<size_t>(ARow)] = AMarked;
}

void TIssuingInvSlsSelection::Remove(int ARow) {
    FDocuments.erase(FDocuments.begin() + ARow);
    FMarks.erase(FMarks.begin() + ARow);
}
