#include "Corvelan.ControllersManager.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"

#include <algorithm>

TControllersManager::~TControllersManager() {
    // Take each out first: a controller being freed must not find itself listed.
    while (!FControllers.empty()) {
        std::unique_ptr<TCustomController> controller = std::move(FControllers.back());
        FControllers.pop_back();
    }
}

TCustomController& TControllersManager::Controllers(int Index) const {
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return *FControllers[static_cast<size_t>(Index)];
}

int TControllersManager::Search(const TControllerClass& prmController) const {
    return Search(prmController.Name());
}

int TControllersManager::Search(const QString& AClassName) const {
    for (int i = 0; i < Count(); ++i)
        if (FControllers[static_cast<size_t>(i)]->ClassName() == AClassName) return i;
    return -1;
}

int TControllersManager::IndexOf(const TCustomController* prmController) const {
    for (int i = 0; i < Count(); ++i)
        if (FControllers[static_cast<size_t>(i)].get() == prmController) return i;
    return -1;
}

void TControllersManager::Active(int Index) {
    Controllers(Index).BringToFront();
}

void TControllersManager::Active(TCustomController* prmController) {
    const int index = IndexOf(prmController);
    if (index >= 0) Active(index);
}

int TControllersManager::Instantiate(const TControllerClass& aController, TSetup& aSetup,
                                     bool ForceANewInstance) {
    return Open({aController, nullptr, {}, {}, false, {}, {}, {}}, aSetup, ForceANewInstance);
}

int TControllersManager::Instantiate(const TControllerClass& aController, const TConfirmSearchEvent& aMethod,
                                     TSetup& aSetup, bool ForceANewInstance) {
    return Open({aController, &aMethod, {}, {}, false, {}, {}, {}}, aSetup, ForceANewInstance);
}

int TControllersManager::Instantiate(const TControllerClass& aController, const TConfirmSearchEvent& aMethod,
                                     const QString& aReferenceA, const QString& aReferenceB, TSetup& aSetup,
                                     bool ForceANewInstance) {
    return Open({aController, &aMethod, aReferenceA, aReferenceB, false, {}, {}, {}}, aSetup,
                ForceANewInstance);
}

int TControllersManager::Instantiate(const TControllerClass& aController, const QString& KeyFields,
                                     const QVariant& KeyValues, TLocateOptions Options, TSetup& aSetup,
                                     bool ForceANewInstance) {
    return Open({aController, nullptr, {}, {}, true, KeyFields, KeyValues, Options}, aSetup,
                ForceANewInstance);
}

int TControllersManager::Instantiate(const TControllerClass& aController, const TConfirmSearchEvent& aMethod,
                                     const QString& KeyFields, const QVariant& KeyValues,
                                     TLocateOptions Options, TSetup& aSetup, bool ForceANewInstance) {
    return Open({aController, &aMethod, {}, {}, true, KeyFields, KeyValues, Options}, aSetup,
                ForceANewInstance);
}

int TControllersManager::Instantiate(const TControllerClass& aController, const TConfirmSearchEvent& aMethod,
                                     const QString& aReferenceA, const QString& aReferenceB,
                                     const QString& KeyFields, const QVariant& KeyValues,
                                     TLocateOptions Options, TSetup& aSetup, bool ForceANewInstance) {
    return Open({aController, &aMethod, aReferenceA, aReferenceB, true, KeyFields, KeyValues, Options},
                aSetup, ForceANewInstance);
}

TMode TControllersManager::OptionStatus(const QString& AOptionName, TMode ADefault) const {
    return FOptionStatus ? FOptionStatus(AOptionName, ADefault) : ADefault;
}

bool TControllersManager::MayOpen(const TControllerClass& AController) const {
    return AController.Option().isEmpty() ||
           OptionStatus(AController.Option(), TMode::fmView) == TMode::fmView;
}

void TControllersManager::RefuseWithoutRight(const TSetup& aSetup) {
    TMessage::Attention(IsSpanishLanguage(aSetup.Language())
                            ? QStringLiteral("Su perfil no le permite abrir esta pantalla.")
                            : QStringLiteral("Your profile does not allow you to open this screen."));
    throw ESilentAbort();
}

int TControllersManager::Open(const TRequest& ARequest, TSetup& aSetup, bool ForceANewInstance) {
    if (!MayOpen(ARequest.Class)) RefuseWithoutRight(aSetup);
    const int index = ForceANewInstance ? -1 : Search(ARequest.Class);
    return index < 0 ? OpenNew(ARequest, aSetup, ForceANewInstance) : Reopen(index, ARequest);
}

int TControllersManager::OpenNew(const TRequest& ARequest, TSetup& aSetup, bool ForceANewInstance) {
    std::unique_ptr<TCustomController> created = ARequest.Class.Create(aSetup);
    created->SetClassName(ARequest.Class.Name());
    created->SetCallerManager(this);
    TCustomController* controller = created.get();
    FControllers.push_back(std::move(created));
    try {
        Hook(*controller, ARequest);
        if (!ForceANewInstance) {
            controller->SetReferenceA(ARequest.ReferenceA);
            controller->SetReferenceB(ARequest.ReferenceB);
        }
        controller->Run();
        if (ARequest.Method) controller->PlaceOverCaller();
    } catch (...) {
        Take(controller).reset();
        throw;
    }
    const int index = IndexOf(controller);
    Locate(*controller, ARequest);
    return index;
}

int TControllersManager::Reopen(int AIndex, const TRequest& ARequest) {
    TCustomController& controller = Controllers(AIndex);
    controller.SetReferenceA(ARequest.ReferenceA);
    controller.SetReferenceB(ARequest.ReferenceB);
    Hook(controller, ARequest);
    Active(AIndex);
    const int index = Search(ARequest.Class);
    Locate(controller, ARequest);
    return index;
}

void TControllersManager::Hook(TCustomController& AController, const TRequest& ARequest) {
    if (ARequest.Method) AController.SetHookMethod(*ARequest.Method);
}

void TControllersManager::Locate(TCustomController& AController, const TRequest& ARequest) {
    if (ARequest.WithLocate) AController.Locate(ARequest.KeyFields, ARequest.KeyValues, ARequest.Options);
}

std::unique_ptr<TCustomController> TControllersManager::Take(TCustomController* prmController) {
    const auto found =
        std::find_if(FControllers.begin(), FControllers.end(),
                     [prmController](const auto& entry) { return entry.get() == prmController; });
    if (found == FControllers.end()) return nullptr;
    std::unique_ptr<TCustomController> taken = std::move(*found);
    FControllers.erase(found);
    return taken;
}

void TControllersManager::FreeController(TCustomController* prmController) {
    std::unique_ptr<TCustomController> taken = Take(prmController);
    QString className;
    if (taken) {
        className = taken->ClassName();
        taken.release()->deleteLater();
    }
    if (FControllers.empty()) DoOnClosedLastForm(className);
}

void TControllersManager::BroadcastMessage(int ASenderID, int AMessageID) {
    std::vector<QPointer<TCustomController>> listeners;
    for (const auto& controller : FControllers)
        listeners.emplace_back(controller.get());
    for (const QPointer<TCustomController>& listener : listeners) {
        if (!listener || IndexOf(listener) < 0) continue;
        TExceptionGuard::Run(listener->ClassName(), [&listener, ASenderID, AMessageID] {
            listener->MessageListener(ASenderID, AMessageID);
        });
    }
}

const QStringList& TControllersManager::GraphicMenuClasses() {
    static const QStringList names{QStringLiteral("TMenuGraphicInvController"),
                                   QStringLiteral("TMenuGraphicAcctController"),
                                   QStringLiteral("TMenuGraphicAdminController")};
    return names;
}

void TControllersManager::DoOnClosedLastForm(const QString& AClassName) {
    // Called while a screen closes: a failure here is reported and never stops the close.
    if (!GraphicMenuClasses().contains(AClassName) && FOnClosedLastForm)
        TExceptionGuard::Run(AClassName, [this, &AClassName] { FOnClosedLastForm(AClassName); });
}
