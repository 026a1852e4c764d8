#include "ViewParamsMnf.h"

#include "ORMParamsMnf.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <class T> T* Named(QWidget* AParent, const QString& AName) {
    auto* widget = new T(AParent);
    widget->setObjectName(AName);
    return widget;
}

} // namespace

TParamsMnfView::TParamsMnfView(QWidget* AOwner) : TFormSettingsView(AOwner) {
    QFormLayout* page = AddPage(QStringLiteral("TabEnterprise"));
    QWidget* tab = page->parentWidget();
    CheckBoxSTANDALONE_OPENSCAD = Named<TFlagCheckBox>(tab, QStringLiteral("CheckBoxSTANDALONE_OPENSCAD"));
    page->addRow(CheckBoxSTANDALONE_OPENSCAD);
    LabelOPENSCAD_PATH = Named<QLabel>(tab, QStringLiteral("LabelOPENSCAD_PATH"));
    EditOPENSCAD_PATH = Named<QLineEdit>(tab, QStringLiteral("EditOPENSCAD_PATH"));
    page->addRow(LabelOPENSCAD_PATH, EditOPENSCAD_PATH);
    LabelMEASURE_UNIT_LENGTH = Named<QLabel>(tab, QStringLiteral("LabelMEASURE_UNIT_LENGTH"));
    EditMEASURE_UNIT_LENGTH = Named<QLineEdit>(tab, QStringLiteral("EditMEASURE_UNIT_LENGTH"));
    page->addRow(LabelMEASURE_UNIT_LENGTH, EditMEASURE_UNIT_LENGTH);
    CheckBoxSHOW_SELECTED_ONE = Named<TFlagCheckBox>(tab, QStringLiteral("CheckBoxSHOW_SELECTED_ONE"));
    page->addRow(CheckBoxSHOW_SELECTED_ONE);

    const auto addPair = [&](const QString& ALabel, const QString& APair, const QString& ACodes,
                             const QString& ADescriptions, const QString& AButton, QLabel*& ALabelOut,
                             QPushButton*& AButtonOut) {
        ALabelOut = Named<QLabel>(tab, ALabel);
        auto* row = new QWidget(tab);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* pair = new TComboPair(row, APair);
        pair->Codes->setObjectName(ACodes);
        pair->Descriptions->setObjectName(ADescriptions);
        AButtonOut = Named<QPushButton>(row, AButton);
        AButtonOut->setText(QStringLiteral("..."));
        layout->addWidget(pair, 1);
        layout->addWidget(AButtonOut);
        page->addRow(ALabelOut, row);
        return pair;
    };
    PairCD_COLOR = addPair(QStringLiteral("LabelColorForSelectedPart"), QStringLiteral("PairCD_COLOR"),
                           QStringLiteral("ComboBoxCD_COLOR"), QStringLiteral("ComboBoxDS_COLOR"),
                           QStringLiteral("BtnListColors"), LabelColorForSelectedPart, BtnListColors);
    PairCD_RAW_COLOR =
        addPair(QStringLiteral("LabelColorForRawMaterial"), QStringLiteral("PairCD_RAW_COLOR"),
                QStringLiteral("ComboBoxCD_RAW_COLOR"), QStringLiteral("ComboBoxDS_RAW_COLOR"),
                QStringLiteral("BtnListRawColors"), LabelColorForRawMaterial, BtnListRawColors);

    auto* grid = new QGridLayout;
    int at = 0;
    for (const QString& prefix : TParamsMnfOrm::Contexts()) {
        Contexts << AddContext(prefix);
        grid->addWidget(Contexts.back().Rectangle, at / 3, at % 3);
        ++at;
    }
    page->addRow(grid);
}

TParamsMnfView::TContext TParamsMnfView::AddContext(const QString& APrefix) {
    TContext context;
    QWidget* tab = Tabs->widget(0);
    context.Rectangle = Named<QGroupBox>(tab, QStringLiteral("Rectangle") + APrefix);
    auto* layout = new QVBoxLayout(context.Rectangle);
    context.Title = Named<QLabel>(context.Rectangle, QStringLiteral("LabelOPTIONS_") + APrefix);
    layout->addWidget(context.Title);
    auto* opacity = new QHBoxLayout;
    context.LabelOpacity = Named<QLabel>(context.Rectangle, QStringLiteral("LabelOpacity") + APrefix);
    context.EditOpacity =
        Named<QLineEdit>(context.Rectangle, QStringLiteral("Edit") + APrefix + QStringLiteral("_OPACITY"));
    opacity->addWidget(context.LabelOpacity);
    opacity->addWidget(context.EditOpacity);
    opacity->addWidget(new QLabel(QStringLiteral("%"), context.Rectangle));
    layout->addLayout(opacity);
    FContextControls.insert(APrefix + QStringLiteral("_OPACITY"), context.EditOpacity);
    for (const QString& ending : TParamsMnfOrm::SwitchEndings()) {
        auto* box = Named<TFlagCheckBox>(context.Rectangle, QStringLiteral("CheckBox") + APrefix + ending);
        layout->addWidget(box);
        context.Switches << box;
        FContextControls.insert(APrefix + ending, box);
    }
    return context;
}
