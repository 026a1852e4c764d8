#include "IntlCounters.h"

TIntlCounters::TIntlCounters(TLanguageLocation ALanguage) {
    const bool spanish = IsSpanishLanguage(ALanguage);
    const auto t = [spanish](const char* AEnglish, const char* ASpanish) {
        return QString::fromUtf8(spanish ? ASpanish : AEnglish);
    };
    Caption = t("Counters", "Contadores");
    HeadCounter = t("Counter", "Contador");
    HeadDigits = t("Digits", "Dígitos");
    Customers = t("Customers", "Clientes");
    Suppliers = t("Suppliers", "Proveedores");
    WhEntries = t("Entries Warehouse", "Entradas Almacén");
    WhOutputs = t("Outputs Warehouse", "Salidas Almacén");
    SttCommissions = t("Settle Commissions", "Liquidación Comisiones");
    Shipments = t("Shipments", "Envíos");
    Batches = t("Batches", "Lotes");
    TextDigitsRange = t("The digits must lie between 0 and 10.", "Los dígitos deben estar entre 0 y 10.");
}
