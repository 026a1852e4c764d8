#include "Corvelan.ModuleMng.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"

#include <QJsonDocument>

namespace {

QString WithoutPrefix(const QString& enumerationName) {
    return enumerationName.isEmpty() ? QStringLiteral("error") : enumerationName.mid(2);
}

TDBController& LayoutConnection(const TSetup& setup, const QString& moduleName) {
    if (TDBController* enterprise = setup.DBController()) return *enterprise;
    if (TDBController* system = setup.MainDBController()) return *system;
    throw Exception(QStringLiteral("If MainDBController is nil, there is a problem : \r") + moduleName);
}

QJsonObject ParsedLayout(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

TModuleMng::TModuleMng(TSetup& ASetup) : FSetup(ASetup), FViewLayout(std::make_unique<TCustomViewLayout>()) {
    FViewLayoutModel = std::make_unique<TViewLayoutModel>(LayoutConnection(ASetup, ModuleName()),
                                                          ASetup.DisplayFormats(), false);
}

TModuleMng::~TModuleMng() = default;

TCustomViewLayout& TModuleMng::ViewLayout() {
    if (!FViewLayout) FViewLayout = std::make_unique<TCustomViewLayout>();
    return *FViewLayout;
}

QString TModuleMng::ModuleName() const {
    return WithoutPrefix(AppModuleToText(FAppModule));
}

QString TModuleMng::GroupName() const {
    return WithoutPrefix(AppGroupToText(FAppGroup));
}

QString TModuleMng::HelpURL() const {
    return AssemblesHelpURL(FSetup.Language(), FAppGroup, FAppModule);
}

QString TModuleMng::HelpURLToOpen() const {
    const TAppModule page = HelpPageOf(FAppModule).isEmpty() ? TAppModule::amIndex : FAppModule;
    return AssemblesHelpURL(FSetup.Language(), FAppGroup, page);
}

QString TModuleMng::AssemblesHelpURL(TLanguageLocation ALanguage, TAppGroup, TAppModule AAppModule) {
    const QString folder =
        IsSpanishLanguage(ALanguage) ? QStringLiteral("help_es") : QStringLiteral("help_en");
    return folder + u'/' + HelpPageOf(AAppModule) + QStringLiteral(".html");
}

QString TModuleMng::WebPage(TWebPage APage) {
    switch (APage) {
    case TWebPage::webSupport:
        return QStringLiteral("support");
    }
    return {};
}

bool TModuleMng::SetKey() {
    const TUserOrm* user = FSetup.UserLogged();
    if (!user) return false;
    FViewLayoutModel->UserName = user->FCD_USER->AsString();
    FViewLayoutModel->ViewName = ModuleName();
    return true;
}

void TModuleMng::LoadViewLayout() {
    if (SetKey()) {
        FViewLayoutModel->LoadViewLayoutFromDB();
        SetSerialized(ParsedLayout(FViewLayoutModel->LayoutMainView));
    } else {
        SetSerialized(QJsonObject());
    }
    if (FOnApplyViewLayout) FOnApplyViewLayout(ViewLayout());
}

void TModuleMng::SaveCurrentViewLayout() {
    if (FOnSaveViewLayout) FOnSaveViewLayout(ViewLayout());
    if (!SetKey()) return;
    FViewLayoutModel->LayoutMainView = QString::fromUtf8(GetSerialized().ToJson());
    FViewLayoutModel->SaveViewLayoutToDB();
}

void TModuleMng::CleanCurrentViewLayout() {
    if (!SetKey()) return;
    FViewLayoutModel->LayoutMainView = QString::fromUtf8(GetSerialized().ToJson());
    FViewLayoutModel->CleanViewLayoutOnDB();
}

TJsonMarshal TModuleMng::LayoutMarshal() {
    TJsonMarshal marshal;
    for (const QString& field : TCustomViewLayout::DateTimeFields()) {
        marshal.RegisterConverter(field, ISODateTimeConverter);
        marshal.RegisterReverter(field, ISODateTimeReverter);
    }
    return marshal;
}

TOrderedJsonObject TModuleMng::GetSerialized() {
    const TOrderedJsonObject json = LayoutMarshal().Marshal(TReflectedObject::OfGadget(ViewLayout()));
    FSerialized = json.ToJsonObject();
    FViewLayout.reset();
    return json;
}

void TModuleMng::SetSerialized(const QJsonObject& Value) {
    FSerialized = Value;
    auto layout = std::make_unique<TCustomViewLayout>();
    try {
        TReflectedObject data = TReflectedObject::OfGadget(*layout);
        LayoutMarshal().Unmarshal(Value, data);
    } catch (const Exception&) {
        layout = std::make_unique<TCustomViewLayout>();
    }
    FViewLayout = std::move(layout);
}
