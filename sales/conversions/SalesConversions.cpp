#include "SalesConversions.h"

#include "ControllerConversions.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.SetupOfConnection.h"
#include "DocumentConversions.h"

namespace {

// The conversions run with the settings of the connection they are handed.
TSetup& SetupFor(const TDBController& ADB) {
    TSetup* setup = SetupOfConnection(ADB);
    if (!setup) throw Exception(QStringLiteral("The connection belongs to no open session."));
    return *setup;
}

class TMemberConverter final : public TDocumentConverter {
public:
    explicit TMemberConverter(const TConversionMember& AMember) : FMember(AMember) {}
    TIdDocument Convert(TDBController& ADB, const QString& AIdSource) override {
        TConversionsController service(SetupFor(ADB));
        return service.Convert(FMember, AIdSource);
    }

private:
    const TConversionMember& FMember;
};

class TNoteLinesToInvoice final : public TDocumentLinesConverter {
public:
    TIdDocument AddLines(TDBController& ADB, const QString& AIdSource, const QString& AIdTarget) override {
        TConversionsController service(SetupFor(ADB));
        return service.DeliveryNSlsAddLinesToInvoiceSls(AIdTarget, AIdSource);
    }
};

void RegisterMembers(const QList<TConversionMember>& AMembers) {
    for (const TConversionMember& member : AMembers)
        DocumentConversions::Register(member.Name, std::make_shared<TMemberConverter>(member));
}

} // namespace

void RegisterSalesConversions() {
    RegisterMembers(SalesConversionMembers());
    DocumentConversions::RegisterLines(QStringLiteral("DeliveryNSlsAddLinesToInvoiceSls"),
                                       std::make_shared<TNoteLinesToInvoice>());
}

void RegisterManufacturingConversions() {
    RegisterMembers(ManufacturingConversionMembers());
}

void RegisterPurchaseConversions() {
    RegisterMembers(PurchaseConversionMembers());
}
