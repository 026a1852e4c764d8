#pragma once

class DocumentsDatabase;

// The tax, price, item, customer and parameter tables a quote line is filled from:
// tax G (21 %, surcharge 5.2), R (10 %, surcharge 1.4), a code X in no row; items
// TABLE (tax G, 150.5 in schema S1) and CHAIR (tax X, no price); customer C1; the
// enterprise parameters with SHOW_ITEM_LIST_AUTO "N".
void CreateQuoteLineTables(DocumentsDatabase& ADb);
