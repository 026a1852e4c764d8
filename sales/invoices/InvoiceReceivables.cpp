#include "InvoiceReceivables.h"

namespace {

std::shared_ptr<IInvoiceReceivables>& Current() {
    static std::shared_ptr<IInvoiceReceivables> receivables;
    return receivables;
}

} // namespace

void SetInvoiceReceivables(std::shared_ptr<IInvoiceReceivables> AReceivables) {
    Current() = std::move(AReceivables);
}

IInvoiceReceivables* InvoiceReceivables() {
    return Current().get();
}

bool HasReceivables() {
    return Current() != nullptr;
}
