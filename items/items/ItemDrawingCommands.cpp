#include "ItemDrawingCommands.h"

#include "ConfigEditBracket.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.WaitCursor.h"
#include "IntlItems.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>

TDrawingServiceHolder::TDrawingServiceHolder(TSetup& ASetup) {
    if (!TItemDrawingCommands::ServiceAvailable()) return;
    FController = TControllerClass::Named(TItemDrawing::DrawingServiceClass).Create(ASetup);
    FService = dynamic_cast<TItemDrawingService*>(FController.get());
}

TDrawingServiceHolder::~TDrawingServiceHolder() = default;

TItemDrawingCommands::TItemDrawingCommands(TItemsModel& AModel, TSetup& ASetup, QWidget* AParent)
    : FModel(AModel), FSetup(ASetup), FParent(AParent) {}

bool TItemDrawingCommands::ServiceAvailable() {
    return TControllerClass::IsRegistered(TItemDrawing::DrawingServiceClass);
}

bool TItemDrawingCommands::ConfigurationEditorAvailable() {
    return TControllerClass::IsRegistered(TItemDrawing::ConfigurationEditorClass);
}

TItemConfigurationEditor* TItemDrawingCommands::ConfigurationEditor(TControllersManager& AManager) {
    if (!ConfigurationEditorAvailable()) return nullptr;
    TWaitCursor wait;
    const int index =
        AManager.Instantiate(TControllerClass::Named(TItemDrawing::ConfigurationEditorClass), FSetup, false);
    return dynamic_cast<TItemConfigurationEditor*>(&AManager.Controllers(index));
}

void TItemDrawingCommands::ShowConfiguration(TControllersManager& AManager, TItemOrm& AShown) {
    if (TItemConfigurationEditor* editor = ConfigurationEditor(AManager)) editor->ShowConfiguration(AShown);
}

QString TItemDrawingCommands::CreateConfiguration(TControllersManager& AManager, TItemOrm& AShown) {
    const QString refusal = TItemDrawing::ConfigurationRefusal(AShown);
    if (refusal.isEmpty()) ShowConfiguration(AManager, AShown);
    return refusal;
}

void TItemDrawingCommands::DeleteConfiguration(TControllersManager& AManager, TItemOrm& AShown) {
    TItemConfigurationEditor* editor = ConfigurationEditor(AManager);
    if (!editor) return;
    try {
        if (!editor->ShowConfiguration(AShown)) return;
    } catch (const Exception& failure) {
        // Rows that cannot be expanded (an item inside its own configuration) can
        // still be deleted: the reason is shown, then the editor asks.
        TMessage::Error(FParent, failure.Message());
    }
    editor->SetOnDeletedConfiguration([&AShown] {
        WithinEdit(AShown, [&] {
            AShown.Field(QStringLiteral("HAS_CONFIGURATION")).SetAsString(QStringLiteral("N"));
            return 0;
        });
    });
    editor->DeleteConfiguration();
}

QStringList TItemDrawingCommands::Lines(const QString& AScript) {
    return AScript.split(u'\n');
}

QString TItemDrawingCommands::CopyConfigurationFrom(const TItemOrm& AShown) {
    const QString refusal = TItemDrawing::ConfigurationRefusal(AShown);
    if (!refusal.isEmpty()) return refusal;
    QString origin;
    // A cancelled box gives no code, which names no item.
    if (!TInputDialogs::Current().InputText(FParent, TIntlItems::TextIndicateTheOrigin,
                                            TIntlItems::TextItemCode, origin))
        origin.clear();
    return TItemDrawing(FModel).CopyConfigurationFrom(AShown, origin);
}

QString TItemDrawingCommands::RenderPicture(TItemOrm& AShown, int ANumber) {
    TDrawingServiceHolder holder(FSetup);
    if (!holder.Service()) return QString();
    return TItemDrawing(FModel).RenderPicture(*holder.Service(), AShown, ANumber);
}

void TItemDrawingCommands::Preview(TControllersManager& AManager, TItemOrm& AShown) {
    if (!ServiceAvailable()) return;
    auto component = TItemDrawing(FModel).DeployedComponent(AShown);
    TCustomController& screen = AManager.Controllers(
        AManager.Instantiate(TControllerClass::Named(TItemDrawing::DrawingServiceClass), FSetup, false));
    if (auto* service = dynamic_cast<TItemDrawingService*>(&screen)) {
        service->OptionsItems();
        service->ShowDraw(*component);
    }
}

std::optional<QByteArray> TItemDrawingCommands::ReadChosenFile(const QString& ATitle, const QString& AFilter,
                                                               QString& AError) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = TInputDialogs::Current().OpenFileName(FParent, ATitle, folder, AFilter);
    if (name.isEmpty()) return std::nullopt;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        AError = FormatText(TIntlItems::TextFileNotRead, {name});
        return std::nullopt;
    }
    return file.readAll();
}

QString TItemDrawingCommands::LoadSTL(TItemOrm& AEdited, const QString& AScript) {
    const QString refusal = TItemDrawing::LoadSTLRefusal(AEdited);
    if (!refusal.isEmpty()) return refusal;
    QString error;
    const std::optional<QByteArray> content =
        ReadChosenFile(TIntlCommon::CaptionImportSTLFile, STLFilter, error);
    if (!content) return error;
    const QString message = TItemDrawing::LoadSTL(AEdited, *content);
    if (message != TIntlCommon::TextAFileImported) return message;
    const QString produced = ProduceImage(AEdited, AScript);
    return produced.isEmpty() ? message : produced;
}

QString TItemDrawingCommands::LoadPhoto(TItemOrm& AEdited, const QString& AFilter) {
    const QString refusal = TItemDrawing::LoadPhotoRefusal(AEdited);
    if (!refusal.isEmpty()) return refusal;
    QString error;
    const std::optional<QByteArray> content =
        ReadChosenFile(TIntlCommon::CaptionImportPhotoFile, AFilter, error);
    if (!content) return error;
    return TItemDrawing::LoadPhoto(AEdited, *content);
}

QString TItemDrawingCommands::ImportScript(TItemOrm& AEdited, QString& AScript) {
    const QString refusal = TItemDrawing::ImportScriptRefusal(AEdited);
    if (!refusal.isEmpty()) return refusal;
    QString error;
    const std::optional<QByteArray> content = ReadChosenFile(QString(), ScriptFilter, error);
    if (!content) return error;
    AScript = QString::fromUtf8(*content);
    return ProduceImage(AEdited, AScript);
}

QString TItemDrawingCommands::ProduceImage(TItemOrm& AEdited, const QString& AScript) {
    TDrawingServiceHolder holder(FSetup);
    if (!holder.Service()) return QString();
    const bool askForPath = (QApplication::keyboardModifiers() & Qt::AltModifier) != 0;
    return TItemDrawing::ProduceImage(*holder.Service(), AEdited, Lines(AScript), askForPath);
}

QString TItemDrawingCommands::ProduceImageForSave(TItemOrm& AEdited, const QString& AScript) {
    TDrawingServiceHolder holder(FSetup);
    return TItemDrawing::ProduceImageForSave(holder.Service(), AEdited, Lines(AScript));
}

void TItemDrawingCommands::SaveDrawing() {
    TMessage::MessageFormRef(TIntlItems::TextSaveDrawingNotAvailable, TMessageType::mtInformation,
                             {TBtnMessage::mbOK}, TDefaultBtn::dbFirst, FParent);
}

void TItemDrawingCommands::EditDrawing() {
    TMessage::MessageFormRef(TIntlItems::TextEditDrawingNotAvailable, TMessageType::mtInformation,
                             {TBtnMessage::mbOK}, TDefaultBtn::dbFirst, FParent);
}
