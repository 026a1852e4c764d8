#pragma once

#include <QString>

#include <optional>

// The locale codes the program knows, in their stored order: the configuration and
// request files carry the names. Spanish codes form one run (es_AR .. es_VE).
// clang-format off
#define CORVELAN_LANGUAGE_LOCATIONS(X)                                                                       \
    X(n___n) X(af_ZA) X(sq_AL) X(ar_DZ) X(ar_BH) X(ar_EG) X(ar_IQ) X(ar_JO) X(ar_KW) X(ar_LB) X(ar_LY)       \
    X(ar_MA) X(ar_OM) X(ar_QA) X(ar_SA) X(ar_SY) X(ar_TN) X(ar_AE) X(ar_YE) X(hy_AM) X(az_AZ_Cyrl)           \
    X(az_AZ_Latn) X(eu_ES) X(be_BY) X(bg_BG) X(ca_ES) X(zh_CN) X(zh_HK) X(zh_MO) X(zh_SG) X(zh_TW) X(zh_CHS) \
    X(zh_CHT) X(hr_HR) X(cs_CZ) X(da_DK) X(dv_MV) X(nl_BE) X(nl_NL) X(en_AU) X(en_BZ) X(en_CA) X(en_CB)      \
    X(en_IE) X(en_JM) X(en_NZ) X(en_PH) X(en_ZA) X(en_TT) X(en_GB) X(en_US) X(en_ZW) X(et_EE) X(fo_FO)       \
    X(fa_IR) X(fi_FI) X(fr_BE) X(fr_CA) X(fr_FR) X(fr_LU) X(fr_MC) X(fr_CH) X(gl_ES) X(ka_GE) X(de_AT)       \
    X(de_DE) X(de_LI) X(de_LU) X(de_CH) X(el_GR) X(gu_IN) X(he_IL) X(hi_IN) X(hu_HU) X(is_IS) X(id_ID)       \
    X(it_IT) X(it_CH) X(ja_JP) X(kn_IN) X(kk_KZ) X(kok_IN) X(ko_KR) X(ky_KG) X(lv_LV) X(lt_LT) X(mk_MK)      \
    X(ms_BN) X(ms_MY) X(mr_IN) X(mn_MN) X(nb_NO) X(nn_NO) X(pl_PL) X(pt_BR) X(pt_PT) X(pa_IN) X(ro_RO)       \
    X(ru_RU) X(sa_IN) X(sr_SP_Cyrl) X(sr_SP_Latn) X(sk_SK) X(sl_SI) X(es_AR) X(es_BO) X(es_CL) X(es_CO)      \
    X(es_CR) X(es_DO) X(es_EC) X(es_SV) X(es_GT) X(es_HN) X(es_MX) X(es_NI) X(es_PA) X(es_PY) X(es_PE)       \
    X(es_PR) X(es_ES) X(es_UY) X(es_VE) X(sw_KE) X(sv_FI) X(sv_SE) X(syr_SY) X(ta_IN) X(tt_RU) X(te_IN)      \
    X(th_TH) X(tr_TR) X(uk_UA) X(ur_PK) X(uz_UZ_Cyrl) X(uz_UZ_Latn) X(vi_VN)
// clang-format on

#define CORVELAN_LANGUAGE_VALUE(name) name,
enum class TLanguageLocation : unsigned char { CORVELAN_LANGUAGE_LOCATIONS(CORVELAN_LANGUAGE_VALUE) };
#undef CORVELAN_LANGUAGE_VALUE

// The families of texts a language selects. Only the framework's own screens know
// French and German; everything else shows English for them.
enum class TTextVariant { English, Spanish, French, German };

QString LanguageLocationToText(TLanguageLocation language);
// The value of a stored name; none for a text that names no value.
std::optional<TLanguageLocation> LanguageLocationFromText(const QString& text);

bool IsSpanishLanguage(TLanguageLocation language);
// English or Spanish, for the texts that exist only in those two.
TTextVariant CommonTextVariant(TLanguageLocation language);
// Adds French and German, for the framework's own screens.
TTextVariant FrameworkTextVariant(TLanguageLocation language);
