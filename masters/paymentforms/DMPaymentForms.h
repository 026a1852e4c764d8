#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

#include <QString>

// The SQL texts of the payment-forms model.
namespace DMPaymentForms {

inline const QStringList QPaymentForms{
    QStringLiteral("SELECT CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, FIRST_PAYMENT, RATE_OF_PAYMENT, "
                   "FREE_DUE_DATES, PRC_DOWN_PAYMENT, PRC_FINANCING, PROMPT_PAYMENT, REMITTANCES"),
    QStringLiteral("FROM PAYMENT_FORMS")};

inline const TMasterDataSQL Statements{
    QPaymentForms,
    QPaymentForms + QStringList{QStringLiteral("WHERE CD_PAYMENT_FORM = :prmCD_PAYMENT_FORM")},
    {QStringLiteral(
         "INSERT INTO PAYMENT_FORMS (CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, FIRST_PAYMENT, "
         "RATE_OF_PAYMENT, FREE_DUE_DATES, PRC_DOWN_PAYMENT, PRC_FINANCING, PROMPT_PAYMENT, "
         "REMITTANCES)"),
     QStringLiteral("VALUES (:prmCD_PAYMENT_FORM, :prmDS_PAYMENT_FORM, :prmQTY_PAYMENTS, :prmFIRST_PAYMENT, "
                    ":prmRATE_OF_PAYMENT, :prmFREE_DUE_DATES, :prmPRC_DOWN_PAYMENT, :prmPRC_FINANCING, "
                    ":prmPROMPT_PAYMENT, :prmREMITTANCES)")},
    {QStringLiteral("UPDATE PAYMENT_FORMS SET CD_PAYMENT_FORM = :prmCD_PAYMENT_FORM, "
                    "DS_PAYMENT_FORM = :prmDS_PAYMENT_FORM, QTY_PAYMENTS = :prmQTY_PAYMENTS,"),
     QStringLiteral("FIRST_PAYMENT = :prmFIRST_PAYMENT, RATE_OF_PAYMENT = :prmRATE_OF_PAYMENT, "
                    "FREE_DUE_DATES = :prmFREE_DUE_DATES, PRC_DOWN_PAYMENT = :prmPRC_DOWN_PAYMENT,"),
     QStringLiteral("PRC_FINANCING = :prmPRC_FINANCING, PROMPT_PAYMENT = :prmPROMPT_PAYMENT, "
                    "REMITTANCES = :prmREMITTANCES"),
     QStringLiteral("WHERE CD_PAYMENT_FORM = :prmOLD_CD_PAYMENT_FORM")},
    {QStringLiteral("DELETE FROM PAYMENT_FORMS WHERE CD_PAYMENT_FORM = :prmCD_PAYMENT_FORM")}};

// The tables whose CD_PAYMENT_FORM the reference check asks, in order.
inline const QStringList ReferringTables{QStringLiteral("DELIVERYN_SLS"), QStringLiteral("DELIVERYN_PRS"),
                                         QStringLiteral("INVOICES_SLS"),  QStringLiteral("INVOICES_PRS"),
                                         QStringLiteral("ORDERS_SLS"),    QStringLiteral("ORDERS_PRS"),
                                         QStringLiteral("BUDGETS_SLS"),   QStringLiteral("BUDGETS_PRS"),
                                         QStringLiteral("CUSTOMERS"),     QStringLiteral("SUPPLIERS")};

// The searched text of a row; the due-date list and the prompt-payment flag are not searched.
inline const QList<TSearchedColumn> SearchedColumns{
    {QStringLiteral("CD_PAYMENT_FORM"), TSearchedColumn::Text},
    {QStringLiteral("DS_PAYMENT_FORM"), TSearchedColumn::Text},
    {QStringLiteral("QTY_PAYMENTS"), TSearchedColumn::Number},
    {QStringLiteral("FIRST_PAYMENT"), TSearchedColumn::Number},
    {QStringLiteral("RATE_OF_PAYMENT"), TSearchedColumn::Number},
    {QStringLiteral("PRC_DOWN_PAYMENT"), TSearchedColumn::Decimal2},
    {QStringLiteral("PRC_FINANCING"), TSearchedColumn::Decimal2},
    {QStringLiteral("REMITTANCES"), TSearchedColumn::Text}};

} // namespace DMPaymentForms
