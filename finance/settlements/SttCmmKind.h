#pragma once

#include "DocumentKind.h"

// The commission settlement as a document kind: SETTLE_COMMISSIONS with its lines
// LIN_STT_CMM, states STT_CMM_STATES and files FILES_STT_CMM.
const TDocumentKind& SttCmmKind();
