#include "ScriptRuntime.h"

#include <pthread.h>

namespace Script {

namespace {

const QString LimitMessage = QStringLiteral("Script execution limit exceeded");

const char* StackBottom() {
    pthread_attr_t attributes;
    void* low = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        pthread_attr_getstack(&attributes, &low, &size);
        pthread_attr_destroy(&attributes);
    }
    return static_cast<const char*>(low);
}

// How deep a run may go on the C++ stack: half of what is left of this thread's stack.
const char* StackLimitFrom(const char* here) {
    constexpr size_t fallback = 1 << 20;
    thread_local const char* const bottom = StackBottom();
    if (bottom == nullptr || here <= bottom) return here - fallback;
    return here - size_t(here - bottom) / 2;
}

} // namespace

TValue DefaultValue(const TType* type) {
    TValue value;
    if (type->Kind == TTypeKind::StaticArray) {
        value.A = std::make_shared<TArrayData>();
        value.A->reserve(size_t(type->Length()));
        for (qint64 i = 0; i < type->Length(); ++i)
            value.A->push_back(DefaultValue(type->Element));
    }
    return value;
}

TValue CopyForAssign(const TType* type, const TValue& value) {
    if (type->Kind != TTypeKind::StaticArray || !value.A) return value;
    TValue copy;
    copy.A = std::make_shared<TArrayData>();
    copy.A->reserve(value.A->size());
    for (const TValue& element : *value.A)
        copy.A->push_back(CopyForAssign(type->Element, element));
    return copy;
}

TRun::TRun(const TScriptLimits& limits, std::vector<TValue>& globals)
    : Globals(globals), Limits(limits),
      FStackLimit(StackLimitFrom(static_cast<const char*>(__builtin_frame_address(0)))) {}

void TRun::EnterCall() {
    Step();
    if (++Depth > Limits.MaxCallDepth || static_cast<const char*>(__builtin_frame_address(0)) < FStackLimit) {
        --Depth;
        LimitExceeded();
    }
}

void TRun::CheckStringLength(qsizetype length) {
    if (length > Limits.MaxStringLength) Fail(QStringLiteral("String too long"));
    ChargeText(length);
}

void TRun::Fail(const QString& message) const {
    throw TFailure{message, Line, Column, false};
}

void TRun::LimitExceeded() const {
    throw TFailure{LimitMessage, Line, Column, true};
}

} // namespace Script
