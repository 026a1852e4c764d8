#pragma once

class THeaderOrm;

// The rule a kind computes its totals by, named: two kinds of one rule give the same figures
// from the same lines, so a document made from another of its rule may keep the figures that
// one stored. A sales order rounds its gross to cents line by line, as no other priced kind.
enum class TTotalsRule {
    None,               // no totals (receivables, remittances)
    Priced,             // quotes, delivery notes, invoices, manufacturing and purchase orders
    PricedGrossInCents, // the sales order
    Settlement,
    WarehouseOutput,
};

// The header's figures as they are shown, stored and printed, so that what a document adds
// up adds up on paper too, to the cent; after the rule's header operation, on the header in
// edit or insert state. A figure that prints so already is left as the rule computed it;
// one that would not add up is set to the cents that do. A priced header's gross and net
// stay; its discounts add up to the gross less the net and its tax bases to the net (less
// what lines without a rate hold), each as near its own amount as cents allow; each tax and
// surcharge is its rate of its base so printed, the sums their sums and the total the net
// plus those. A settlement's net is the sum of its lines as they
// print, its tax that of the net; a warehouse output's likewise. Nothing for a header whose
// operation stopped short (more than three rates) or a rule without totals.
void FiguresToCents(TTotalsRule ARule, THeaderOrm& AHeader);
