#include "EngineFaults.h"

#include <ibase.h>

#include <atomic>
#include <dlfcn.h>
#include <strings.h>

namespace {

std::atomic<bool> Refusing{false};

ISC_STATUS RefuseWithWriteError(ISC_STATUS* AStatus) {
    static const char operation[] = "write";
    static const char file[] = "database";
    const ISC_STATUS vector[] = {isc_arg_gds,
                                 isc_io_error,
                                 isc_arg_string,
                                 reinterpret_cast<ISC_STATUS>(operation),
                                 isc_arg_string,
                                 reinterpret_cast<ISC_STATUS>(file),
                                 isc_arg_gds,
                                 isc_io_write_err,
                                 isc_arg_unix,
                                 28, // ENOSPC
                                 isc_arg_end};
    for (size_t i = 0; i < sizeof vector / sizeof vector[0]; ++i)
        AStatus[i] = vector[i];
    return AStatus[1];
}

template <typename TFunction> TFunction Next(const char* AName) {
    return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, AName));
}

} // namespace

namespace EngineFaults {

void RefuseRollbacks(bool ARefuse) {
    Refusing = ARefuse;
}

} // namespace EngineFaults

extern "C" ISC_STATUS ISC_EXPORT isc_rollback_transaction(ISC_STATUS* AStatus, isc_tr_handle* ATransaction) {
    static const auto next = Next<ISC_STATUS (*)(ISC_STATUS*, isc_tr_handle*)>("isc_rollback_transaction");
    if (Refusing) return RefuseWithWriteError(AStatus);
    return next(AStatus, ATransaction);
}

extern "C" ISC_STATUS ISC_EXPORT isc_dsql_prepare(ISC_STATUS* AStatus, isc_tr_handle* ATransaction,
                                                  isc_stmt_handle* AStatement, unsigned short ALength,
                                                  const ISC_SCHAR* AText, unsigned short ADialect,
                                                  XSQLDA* AOutput) {
    static const auto next =
        Next<ISC_STATUS (*)(ISC_STATUS*, isc_tr_handle*, isc_stmt_handle*, unsigned short, const ISC_SCHAR*,
                            unsigned short, XSQLDA*)>("isc_dsql_prepare");
    if (Refusing && AText && ::strncasecmp(AText, "ROLLBACK", 8) == 0) return RefuseWithWriteError(AStatus);
    return next(AStatus, ATransaction, AStatement, ALength, AText, ADialect, AOutput);
}
