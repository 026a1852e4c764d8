#include "ViewVATRegimeGroup.h"

#include "Corvelan.CustomView.h"
#include "Corvelan.FormControls.h"
#include "DocumentVATRegime.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {

const char* const RegimeProperty = "VATRegime";

} // namespace

TVATRegimeGroup::TVATRegimeGroup(QWidget* AParent) : QGroupBox(AParent) {
    setObjectName(QStringLiteral("GroupBoxVAT_REGIME"));
    auto* layout = new QHBoxLayout(this);
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("VATRegime"));
    const auto add = [&](const char* AName, const char* ARegime) {
        auto* button = NamedChild<QRadioButton>(this, QLatin1String(AName));
        button->setProperty(RegimeProperty, ARegime ? QString::fromLatin1(ARegime) : QString());
        layout->addWidget(button);
        group->addButton(button);
        connect(button, &QRadioButton::clicked, this,
                [this, button] { emit RegimeClicked(RegimeOf(button)); });
        return button;
    };
    RadioBtnNational = add("RadioBtnNational", "N");
    RadioBtnIntraUE = add("RadioBtnIntraUE", "I");
    RadioBtnIntraVAT = add("RadioBtnIntraVAT", "Y");
    RadioBtnExport = add("RadioBtnExport", "E");
    RadioBtnNULL = add("RadioBtnNULL", nullptr);
}

QList<QRadioButton*> TVATRegimeGroup::Buttons() const {
    return {RadioBtnNational, RadioBtnIntraUE, RadioBtnIntraVAT, RadioBtnExport, RadioBtnNULL};
}

QString TVATRegimeGroup::RegimeOf(const QRadioButton* AButton) {
    const QString regime = AButton->property(RegimeProperty).toString();
    return regime.isEmpty() ? QString() : regime;
}

QString TVATRegimeGroup::Regime() const {
    for (QRadioButton* button : Buttons())
        if (button->isChecked()) return RegimeOf(button);
    return {};
}

void TVATRegimeGroup::ShowRegime(const QString& ARegime) {
    for (QRadioButton* button : Buttons())
        if (RegimeOf(button) == (ARegime.isEmpty() ? QString() : ARegime)) {
            button->setChecked(true);
            return;
        }
    // An unknown code selects none.
    for (QRadioButton* button : Buttons()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void TVATRegimeGroup::Attach(TFormCustomView& AWindow, const TDocumentKind& AKind,
                             std::function<THeaderOrm*()> ADocument) {
    TExceptionGuard::Connect(
        this, &TVATRegimeGroup::RegimeClicked, this, AWindow.objectName(),
        [this, &AWindow, &AKind, ADocument = std::move(ADocument)](const QString& ARegime) {
            THeaderOrm* document = ADocument ? ADocument() : nullptr;
            if (AWindow.Mode() == TMode::fmEdit && document &&
                DocumentVATRegime::Set(*document, AKind, ARegime))
                document->SendUpdates();
            // The buttons show the document's regime, changed or not.
            if (document) ShowRegime(document->Field(QStringLiteral("VAT_REGIME")).AsString());
        });
}
