#include "ViewMenuGraphicInv.h"

#include "Corvelan.FormControls.h"
#include "FlowLayout.h"
#include "GraphicMenuItems.h"

#include <QLabel>
#include <QToolButton>

namespace {

constexpr int Gap = 5;
constexpr int HeadingHeight = 25;
constexpr QSize ButtonSize(82, 82);

QLabel* NewHeading(const QString& AName, QWidget* AParent) {
    QLabel* label = NamedChild<QLabel>(AParent, AName);
    label->setFixedHeight(HeadingHeight);
    QFont font = label->font();
    font.setPointSize(16);
    label->setFont(font);
    return label;
}

} // namespace

TMenuGraphicInvView::TMenuGraphicInvView(QWidget* AOwner) : TMenuGraphicView(AOwner) {
    setObjectName(QStringLiteral("MenuGraphicInvView"));
    resize(942, 619);
    auto* flow = new TFlowLayout(ScrollContent, Gap, Gap);
    for (const TGraphicGroupDef& group : WorkingGraphicMenu()) {
        QLabel* heading = NewHeading(QString::fromLatin1(group.Heading), ScrollContent);
        flow->AddFullWidthWidget(heading);
        Headings << heading;
        for (const TGraphicButtonDef& def : group.Buttons) {
            QToolButton* button = NewPictureButton(QString::fromLatin1(def.Name), ButtonSize, ScrollContent);
            flow->addWidget(button);
            Buttons << button;
        }
    }
}

QLabel* TMenuGraphicInvView::Heading(const QString& AName) const {
    return ScrollContent->findChild<QLabel*>(AName);
}

QToolButton* TMenuGraphicInvView::Button(const QString& AName) const {
    return ScrollContent->findChild<QToolButton*>(AName);
}
