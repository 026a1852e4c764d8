#pragma once

#include <QFrame>
#include <QStringList>

// A row of the previous-states tree: the state left, when and by whom, each text named
// as the style "PtoVtaStateStyle" names it.
class TDocumentStateRow : public QFrame {
    Q_OBJECT

public:
    static constexpr int Height = 17;
    static const QStringList TextNames; // "textDS_STATE", "textDTT_CHANGE", "textCD_USER"

    explicit TDocumentStateRow(QWidget* AParent);
    void SetText(const QString& AName, const QString& AText);
    QString Text(const QString& AName) const;
};
