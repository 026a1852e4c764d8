#pragma once

#include "ConversionMembers.h"
#include "Corvelan.ORMClasses.h"
#include "IdDocument.h"

#include <memory>

class TModuleMng;
class TSeriesController;
class TSetup;

// The conversion service: makes the next document of the sales chain from a stored one
// and tells what it made. No window; it keeps nothing between calls. Each conversion
// runs on the transaction open on the settings' connection, or in one of its own:
// the new document and its number are stored together or not at all. The source is
// only read; moving it to its converted state is the caller's.
class TConversionsController {
public:
    explicit TConversionsController(TSetup& ASetup);
    ~TConversionsController();
    TConversionsController(const TConversionsController&) = delete;
    TConversionsController& operator=(const TConversionsController&) = delete;

    // Where the numbering service's messages go.
    void SetShowMessage(TShowMessageEvent AHandler) { FShowMessageDelegate = std::move(AHandler); }

    TIdDocument BudgetSlsToOrderSls(const QString& AID_BDG_SLS) {
        return Run("BudgetSlsToOrderSls", AID_BDG_SLS);
    }
    TIdDocument BudgetSlsToDeliveryNSls(const QString& AID_BDG_SLS) {
        return Run("BudgetSlsToDeliveryNSls", AID_BDG_SLS);
    }
    TIdDocument BudgetSlsToInvoiceSls(const QString& AID_BDG_SLS) {
        return Run("BudgetSlsToInvoiceSls", AID_BDG_SLS);
    }
    TIdDocument OrderSlsToDeliveryNSls(const QString& AID_ORD_SLS) {
        return Run("OrderSlsToDeliveryNSls", AID_ORD_SLS);
    }
    TIdDocument OrderSlsToInvoiceSls(const QString& AID_ORD_SLS) {
        return Run("OrderSlsToInvoiceSls", AID_ORD_SLS);
    }
    TIdDocument DeliveryNSlsToInvoiceSls(const QString& AID_DLN_SLS) {
        return Run("DeliveryNSlsToInvoiceSls", AID_DLN_SLS);
    }
    TIdDocument BudgetSlsToOrderMnf(const QString& AID_BDG_SLS) {
        return Run("BudgetSlsToOrderMnf", AID_BDG_SLS);
    }
    TIdDocument OrderMnfToDeliveryNSls(const QString& AID_PED_MNF) {
        return Run("OrderMnfToDeliveryNSls", AID_PED_MNF);
    }
    TIdDocument OrderMnfToInvoiceSls(const QString& AID_PED_MNF) {
        return Run("OrderMnfToInvoiceSls", AID_PED_MNF);
    }
    TIdDocument BudgetPrsToOrderPrs(const QString& AID_BDG_PRS) {
        return Run("BudgetPrsToOrderPrs", AID_BDG_PRS);
    }
    TIdDocument BudgetPrsToDeliveryNPrs(const QString& AID_BDG_PRS) {
        return Run("BudgetPrsToDeliveryNPrs", AID_BDG_PRS);
    }
    TIdDocument BudgetPrsToInvoicePrs(const QString& AID_BDG_PRS) {
        return Run("BudgetPrsToInvoicePrs", AID_BDG_PRS);
    }
    TIdDocument OrderPrsToDeliveryNPrs(const QString& AID_ORD_PRS) {
        return Run("OrderPrsToDeliveryNPrs", AID_ORD_PRS);
    }
    TIdDocument OrderPrsToInvoicePrs(const QString& AID_ORD_PRS) {
        return Run("OrderPrsToInvoicePrs", AID_ORD_PRS);
    }
    TIdDocument DeliveryNPrsToInvoicePrs(const QString& AID_DLN_PRS) {
        return Run("DeliveryNPrsToInvoicePrs", AID_DLN_PRS);
    }

    // A new document of the member's target kind from the stored source: the target
    // series the source's series names, its first free number and its tax regime, a
    // new identifier, the date, the origin references, the initial state of the
    // target's workflow, the header and lines copied, the totals computed; then stored.
    TIdDocument Convert(const TConversionMember& AMember, const QString& AIdSource);

    // The lines of a stored delivery note appended to a stored invoice, which takes the
    // note's date and its totals again and keeps its number. Refused, before anything
    // changes, for an invoice with receivables or a journal entry and for a note with a
    // line already invoiced up to its quantity.
    TIdDocument DeliveryNSlsAddLinesToInvoiceSls(const QString& AID_INV_SLS, const QString& AID_DLN_SLS);

private:
    TIdDocument Run(const char* AMember, const QString& AIdSource);
    // The target series, its proposed number and its tax regime, which is returned.
    QString NumberTarget(const TConversionMember& AMember, const THeaderOrm& ASource, THeaderOrm& ATarget,
                         TSeriesController& ASeries) const;
    // Identifier, date, origin, initial state and the columns copied.
    void FillHeader(const TConversionMember& AMember, const THeaderOrm& ASource, THeaderOrm& ATarget) const;
    // One line per source line, in order, computed against the target's header.
    void FillLines(const TConversionMember& AMember, const THeaderOrm& ASource, THeaderOrm& ATarget,
                   const QString& ARegime) const;
    // PRI_UNIT of a line made from a line priced by its amounts.
    void TakeUnitPrice(const TConversionMember& AMember, const THeaderOrm& ASource, const TCustomOrm& AFrom,
                       TCustomOrm& ALine) const;
    // The customer file's address of the header's customer; the header's own when the
    // file has no such customer.
    void CopyCustomerAddress(THeaderOrm& ATarget) const;
    // The delivery note may still be invoiced: none of its lines is invoiced up to its quantity.
    void RequireNotInvoiced(const THeaderOrm& ANote) const;

    TSetup& FSetup;
    std::unique_ptr<TModuleMng> FModuleMng; // amConversions
    TShowMessageEvent FShowMessageDelegate;
};
