#pragma once

#include <QGroupBox>

#include <functional>

class QRadioButton;
class TFormCustomView;
class THeaderOrm;
struct TDocumentKind;

// The five VAT regime buttons of a document's header or a series (group "VATRegime"):
// national, intra-community, intra-community with tax, export and not specified. Regime
// is "N", "I", "Y", "E" or empty for none, the value a screen binds to VAT_REGIME.
class TVATRegimeGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString Regime READ Regime WRITE SetRegime USER true)

public:
    explicit TVATRegimeGroup(QWidget* AParent = nullptr);

    QRadioButton* RadioBtnNational = nullptr;
    QRadioButton* RadioBtnIntraUE = nullptr;
    QRadioButton* RadioBtnIntraVAT = nullptr;
    QRadioButton* RadioBtnExport = nullptr;
    QRadioButton* RadioBtnNULL = nullptr;

    // Selects the button of the regime; null or empty selects "not specified".
    void ShowRegime(const QString& ARegime);
    QString Regime() const;
    void SetRegime(const QString& ARegime) { ShowRegime(ARegime.trimmed()); }
    // The regime of a button: "N", "I", "Y", "E", or a null text.
    static QString RegimeOf(const QRadioButton* AButton);
    // A click sets the regime of the document the window edits and calculates it again,
    // then shows it; nothing happens unless the window is in edit mode and the document
    // is being edited.
    void Attach(TFormCustomView& AWindow, const TDocumentKind& AKind, std::function<THeaderOrm*()> ADocument);

signals:
    // The user clicked the button of the regime.
    void RegimeClicked(const QString& ARegime);

private:
    QList<QRadioButton*> Buttons() const;
};
