#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Rewrites ":name" placeholders to '?' (outside quotes and comments) and lists the
// names in order of appearance. In an EXECUTE BLOCK only its parameter list holds
// placeholders: a ":name" of its body is one of the block's variables. A name for which `writeNull` answers
// true becomes the literal NULL instead and is not listed.
QString ToPositionalPlaceholders(const QString& sql, QStringList* names,
                                 const std::function<bool(const QString&)>& writeNull = {});
