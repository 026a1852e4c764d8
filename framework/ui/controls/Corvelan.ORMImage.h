#pragma once

#include "Corvelan.ORMField.h"

class QLabel;

// Shows the picture stored in a BLOB field in a label. A null field or bytes that
// are no picture clear the label; the result says whether a picture was shown.
bool GetBitmap(const TOrmField& AField, QLabel& AImage);
// The same for the bytes of a picture; empty bytes clear the label.
bool GetBitmap(const QByteArray& ABytes, QLabel& AImage);
