#include "ItemDrawingPanel.h"

#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"
#include "IntlItems.h"
#include "ItemDrawing.h"
#include "ItemDrawingCommands.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PictureSize = 96;

QPushButton* NewButton(QWidget* AParent, const QString& AName, QLayout* ALayout) {
    auto* button = new QPushButton(AParent);
    button->setObjectName(AName);
    ALayout->addWidget(button);
    return button;
}

QLabel* NewPicture(QWidget* AParent, const QString& AName) {
    auto* picture = new QLabel(AParent);
    picture->setObjectName(AName);
    picture->setFixedSize(PictureSize, PictureSize);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    return picture;
}

void ShowPicture(QLabel* ALabel, const TItemOrm* AItem, int ANumber) {
    QPixmap picture;
    const QString column = QStringLiteral("IMG_DRAW_%1").arg(ANumber);
    if (AItem && !AItem->Field(column).IsNull()) picture.loadFromData(AItem->Field(column).AsBytes());
    ALabel->setPixmap(picture.isNull()
                          ? QPixmap()
                          : picture.scaled(ALabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

TItemDrawingPanel::TItemDrawingPanel(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("ItemDrawingPanel"));
    auto* layout = new QVBoxLayout(this);
    auto* configuration = new QHBoxLayout;
    layout->addLayout(configuration);
    // Each button keeps its place when hidden: creating a configuration never brings the
    // delete button under the pointer that pressed create.
    BtnCreateConfiguration = NewButton(this, QStringLiteral("BtnCreateConfiguration"), configuration);
    BtnCopyConfigFrom = NewButton(this, QStringLiteral("BtnCopyConfigFrom"), configuration);
    BtnShowConfiguration = NewButton(this, QStringLiteral("BtnShowConfiguration"), configuration);
    BtnDrawOpenSCAD = NewButton(this, QStringLiteral("BtnDrawOpenSCAD"), configuration);
    BtnDeleteConfiguration = NewButton(this, QStringLiteral("BtnDeleteConfiguration"), configuration);
    for (QPushButton* button : {BtnCreateConfiguration, BtnCopyConfigFrom, BtnShowConfiguration,
                                BtnDrawOpenSCAD, BtnDeleteConfiguration}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    auto* pictures = new QGridLayout;
    layout->addLayout(pictures);
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        ImagePNG[i] = NewPicture(this, QStringLiteral("ImagePNG_") + number);
        pictures->addWidget(ImagePNG[i], 0, i);
        auto* buttons = new QHBoxLayout;
        pictures->addLayout(buttons, 1, i);
        BtnGetItemImage[i] = NewButton(this, QStringLiteral("BtnGetItemImage_") + number, buttons);
        BtnClearItemImage[i] = NewButton(this, QStringLiteral("BtnClearItemImage_") + number, buttons);
    }
    auto* specific = new QHBoxLayout;
    layout->addLayout(specific);
    BtnLoadSTL = NewButton(this, QStringLiteral("BtnLoadSTL"), specific);
    BtnLoadPhoto = NewButton(this, QStringLiteral("BtnLoadPhoto"), specific);
    BtnCleanDrawing = NewButton(this, QStringLiteral("BtnCleanDrawing"), specific);

    // Placed by the screen on its specific-drawing tab.
    SpecificDrawBar = new QWidget(this);
    SpecificDrawBar->setObjectName(QStringLiteral("SpecificDrawBar"));
    auto* bar = new QHBoxLayout(SpecificDrawBar);
    ImageIMG_DRAW = NewPicture(SpecificDrawBar, QStringLiteral("ImageIMG_DRAW"));
    bar->addWidget(ImageIMG_DRAW);
    BtnImportDrawing = NewButton(SpecificDrawBar, QStringLiteral("BtnImportDrawing"), bar);
    BtnSaveDrawing = NewButton(SpecificDrawBar, QStringLiteral("BtnSaveDrawing"), bar);
    BtnEditDrawing = NewButton(SpecificDrawBar, QStringLiteral("BtnEditDrawing"), bar);
    BtnCleanDrawingSD = NewButton(SpecificDrawBar, QStringLiteral("BtnCleanDrawingSD"), bar);
    BtnProduceImage = NewButton(SpecificDrawBar, QStringLiteral("BtnProduceImage"), bar);
    layout->addWidget(SpecificDrawBar);
    ApplyTexts();
    ShowItem(nullptr);
}

void TItemDrawingPanel::ApplyTexts() {
    BtnShowConfiguration->setText(TIntlItems::BtnShowConfiguration);
    BtnDeleteConfiguration->setText(TIntlItems::BtnDeleteConfiguration);
    BtnCreateConfiguration->setText(TIntlItems::BtnCreateConfiguration);
    BtnCopyConfigFrom->setText(TIntlItems::BtnCopyConfigFrom);
    BtnDrawOpenSCAD->setText(QStringLiteral("3D"));
    for (int i = 0; i < 3; ++i) {
        BtnGetItemImage[i]->setText(QString::number(i + 1));
        BtnClearItemImage[i]->setText(QStringLiteral("X"));
    }
    BtnLoadSTL->setText(TIntlItems::BtnLoadSTL);
    BtnLoadPhoto->setText(TIntlItems::BtnLoadPhoto);
    BtnCleanDrawing->setText(TIntlItems::BtnCleanDrawing);
    BtnImportDrawing->setText(TIntlItems::BtnImportDrawing);
    BtnSaveDrawing->setText(TIntlItems::BtnSaveDrawing);
    BtnEditDrawing->setText(TIntlItems::BtnEditDrawing);
    BtnCleanDrawingSD->setText(TIntlItems::BtnCleanDrawing);
    BtnProduceImage->setText(TIntlItems::BtnProduceImage);
}

void TItemDrawingPanel::ShowItem(const TItemOrm* AItem) {
    FHasItem = AItem != nullptr;
    FHasConfiguration =
        AItem && AItem->Field(QStringLiteral("HAS_CONFIGURATION")).AsString() == QStringLiteral("Y");
    FConfigurationRefusal = AItem ? TItemDrawing::ConfigurationRefusal(*AItem) : QString();
    UpdateButtons();
}

void TItemDrawingPanel::ShowPictures(const TItemOrm* AItem) {
    for (int i = 0; i < 3; ++i)
        ShowPicture(ImagePNG[i], AItem, i + 1);
}

void TItemDrawingPanel::ShowDrawing(const TItemOrm* AItem) {
    ShowPicture(ImageIMG_DRAW, AItem, 1);
}

void TItemDrawingPanel::SetEditing(bool AEditing) {
    FEditing = AEditing;
    UpdateButtons();
}

void TItemDrawingPanel::UpdateButtons() {
    const bool withConfiguration = FHasItem && FHasConfiguration;
    const bool withoutConfiguration = FHasItem && !FHasConfiguration;
    const bool drawing = TItemDrawingCommands::ServiceAvailable();
    const bool editor = TItemDrawingCommands::ConfigurationEditorAvailable();
    for (QPushButton* button : {BtnShowConfiguration, BtnDeleteConfiguration}) {
        button->setVisible(withConfiguration);
        button->setEnabled(!FEditing && editor);
    }
    BtnCreateConfiguration->setVisible(withoutConfiguration);
    BtnCopyConfigFrom->setVisible(withoutConfiguration);
    // An item that cannot have a configuration says why on the buttons themselves.
    SetUnavailable(BtnCreateConfiguration, FConfigurationRefusal);
    SetUnavailable(BtnCopyConfigFrom, FConfigurationRefusal);
    if (FConfigurationRefusal.isEmpty()) {
        BtnCreateConfiguration->setEnabled(!FEditing && editor);
        BtnCopyConfigFrom->setEnabled(!FEditing);
    }
    BtnDrawOpenSCAD->setVisible(withConfiguration);
    BtnDrawOpenSCAD->setEnabled(!FEditing && drawing);
    for (int i = 0; i < 3; ++i) {
        BtnGetItemImage[i]->setVisible(withConfiguration);
        BtnGetItemImage[i]->setEnabled(!FEditing && drawing);
        BtnClearItemImage[i]->setVisible(withConfiguration);
        BtnClearItemImage[i]->setEnabled(!FEditing);
    }
    for (QPushButton* button : {BtnLoadSTL, BtnLoadPhoto, BtnCleanDrawing}) {
        button->setVisible(withoutConfiguration);
        button->setEnabled(FEditing);
    }
    SpecificDrawBar->setVisible(withoutConfiguration);
    for (QPushButton* button : {BtnImportDrawing, BtnCleanDrawingSD})
        button->setEnabled(FEditing);
    SetUnavailable(BtnSaveDrawing, TIntlItems::TextSaveDrawingNotAvailable);
    SetUnavailable(BtnEditDrawing, TIntlItems::TextEditDrawingNotAvailable);
    BtnProduceImage->setEnabled(FEditing && drawing);
}

void TItemDrawingPanel::Report(const QString& AText) {
    if (!AText.isEmpty() && FHost.Message) FHost.Message(AText);
    if (FHost.Refresh) FHost.Refresh();
}

void TItemDrawingPanel::Wire(QPushButton* AButton, std::function<void()> ABody) {
    TExceptionGuard::Connect(AButton, &QPushButton::clicked, this, AButton->objectName(),
                             [ABody = std::move(ABody)] { ABody(); });
}

void TItemDrawingPanel::Bind(TItemDrawingCommands& ACommands, TItemDrawingHost AHost) {
    FCommands = &ACommands;
    FHost = std::move(AHost);
    // The commands of the shown item, and those of the edited one; none without its item.
    const auto onShown = [this](auto ABody) {
        return [this, ABody] {
            if (TItemOrm* item = FHost.Shown ? FHost.Shown() : nullptr) ABody(*item);
        };
    };
    // The configuration editor and the preview open through the controllers manager.
    const auto onShownWithManager = [this, onShown](auto ABody) {
        return onShown([this, ABody](TItemOrm& AItem) {
            if (FHost.Manager) ABody(*FHost.Manager, AItem);
        });
    };
    const auto onEdited = [this](auto ABody) {
        return [this, ABody] {
            if (TItemOrm* item = FHost.Edited ? FHost.Edited() : nullptr) ABody(*item);
        };
    };
    Wire(BtnShowConfiguration, onShownWithManager([this](TControllersManager& AManager, TItemOrm& AItem) {
             FCommands->ShowConfiguration(AManager, AItem);
         }));
    Wire(BtnCreateConfiguration, onShownWithManager([this](TControllersManager& AManager, TItemOrm& AItem) {
             Report(FCommands->CreateConfiguration(AManager, AItem));
         }));
    Wire(BtnDeleteConfiguration, onShownWithManager([this](TControllersManager& AManager, TItemOrm& AItem) {
             FCommands->DeleteConfiguration(AManager, AItem);
             Report(QString());
         }));
    Wire(BtnCopyConfigFrom, onShown([this](TItemOrm& AItem) {
             const QString message = FCommands->CopyConfigurationFrom(AItem);
             if (FHost.Reload) FHost.Reload();
             Report(message);
         }));
    Wire(BtnDrawOpenSCAD, onShownWithManager([this](TControllersManager& AManager, TItemOrm& AItem) {
             FCommands->Preview(AManager, AItem);
         }));
    for (int i = 0; i < 3; ++i) {
        Wire(BtnGetItemImage[i],
             onShown([this, i](TItemOrm& AItem) { Report(FCommands->RenderPicture(AItem, i + 1)); }));
        Wire(BtnClearItemImage[i], onShown([this, i](TItemOrm& AItem) {
                 TItemDrawing::ClearPicture(AItem, i + 1);
                 Report(QString());
             }));
    }
    Wire(BtnLoadSTL, onEdited([this](TItemOrm& AItem) {
             Report(FCommands->LoadSTL(AItem, FHost.Script ? FHost.Script() : QString()));
         }));
    Wire(BtnLoadPhoto, onEdited([this](TItemOrm& AItem) {
             Report(FCommands->LoadPhoto(AItem, FHost.PhotoFilter ? FHost.PhotoFilter() : QString()));
         }));
    Wire(BtnImportDrawing, onEdited([this](TItemOrm& AItem) {
             QString script = FHost.Script ? FHost.Script() : QString();
             const QString message = FCommands->ImportScript(AItem, script);
             if (FHost.SetScript) FHost.SetScript(script);
             Report(message);
         }));
    Wire(BtnProduceImage, onEdited([this](TItemOrm& AItem) {
             Report(FCommands->ProduceImage(AItem, FHost.Script ? FHost.Script() : QString()));
         }));
    for (QPushButton* clean : {BtnCleanDrawing, BtnCleanDrawingSD})
        Wire(clean, onEdited([this](TItemOrm& AItem) {
                 TItemDrawing::CleanDrawing(AItem);
                 if (FHost.SetScript) FHost.SetScript(QString());
                 Report(QString());
             }));
    Wire(BtnSaveDrawing, [this] { FCommands->SaveDrawing(); });
    Wire(BtnEditDrawing, [this] { FCommands->EditDrawing(); });
}
