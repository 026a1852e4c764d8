#pragma once

#include <QByteArray>
#include <QList>

// One PDF holding the pages of the given PDFs in order, as parts written by QPdfWriter are
// joined: their catalogs and page trees become one, every other object is kept once per
// part with its references renumbered, and each embedded font subset gets a tag of its
// own. Answers an empty array when a part is not in the form QPdfWriter writes.
QByteArray JoinWrittenPdfs(const QList<QByteArray>& parts);
